# Node-API headers: the pinned npm package, else the ones installed with Node.js.
find_path(NODE_API_INCLUDE_DIR node_api.h
  PATHS ${PROJECT_SOURCE_DIR}/node_modules/node-api-headers/include /usr/include/node
  NO_DEFAULT_PATH)
if(NOT NODE_API_INCLUDE_DIR)
  message(FATAL_ERROR "node_api.h not found: run scripts/setup.sh first")
endif()

add_library(node_api_headers INTERFACE)
target_include_directories(node_api_headers SYSTEM INTERFACE ${NODE_API_INCLUDE_DIR})
target_compile_definitions(node_api_headers INTERFACE NAPI_VERSION=8)

# add_node_addon(<target> <output name> SOURCES <files...> LIBS <targets...>)
# A `.node` shared library whose only exported symbol is napi_register_module_v1.
# Node-API symbols stay undefined: the dynamic loader binds them from the node
# process that loads the add-on.
function(add_node_addon target output_name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${target} MODULE ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} node_api_headers)
  set_target_properties(${target} PROPERTIES
    PREFIX "lib" OUTPUT_NAME ${output_name} SUFFIX ".node"
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
  target_link_options(${target} PRIVATE
    -Wl,--version-script=${PROJECT_SOURCE_DIR}/cmake/addon.map
    -Wl,--exclude-libs,ALL)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/cmake/addon.map)
endfunction()
