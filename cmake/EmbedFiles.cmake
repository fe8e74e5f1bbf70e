# embed_text_file(<target> <function name> <file>)
# Compiles <file> into <target> as read-only bytes and declares
#   std::string_view embedded::<function name>();
# in the generated header "embedded/<function name>.hpp".
function(embed_text_file target function_name file)
  get_filename_component(path ${file} ABSOLUTE)
  set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/embedded_gen)
  set(header ${out_dir}/embedded/${function_name}.hpp)
  set(source ${out_dir}/${function_name}.cpp)
  set(label embedded_${function_name})
  file(CONFIGURE OUTPUT ${header} CONTENT
"#pragma once
#include <string_view>
namespace embedded {
std::string_view ${function_name}();
}
" @ONLY)
  file(CONFIGURE OUTPUT ${source} CONTENT
"#include \"embedded/${function_name}.hpp\"
__asm__(\".pushsection .rodata\\n\"
        \".balign 16\\n\"
        \".globl ${label}_begin\\n.hidden ${label}_begin\\n\"
        \".globl ${label}_end\\n.hidden ${label}_end\\n\"
        \"${label}_begin:\\n\"
        \".incbin \\\"${path}\\\"\\n\"
        \"${label}_end:\\n\"
        \".popsection\\n\");
extern \"C\" const char ${label}_begin[];
extern \"C\" const char ${label}_end[];
namespace embedded {
std::string_view ${function_name}() {
  return {${label}_begin, static_cast<std::size_t>(${label}_end - ${label}_begin)};
}
}
" @ONLY)
  set_source_files_properties(${source} PROPERTIES OBJECT_DEPENDS ${path})
  target_sources(${target} PRIVATE ${source})
  target_include_directories(${target} PUBLIC ${out_dir})
endfunction()
