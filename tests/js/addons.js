'use strict';
// Loads the built add-ons from build/ (or from $ADDON_DIR).
const path = require('node:path');

const buildDir = process.env.ADDON_DIR || path.join(__dirname, '..', '..', 'build');
const addonPath = (name) => path.join(buildDir, `lib${name}.node`);

module.exports = {
  addonPath,
  loadPlotglass: () => require(addonPath('plotglass')),
  loadQuillmark: () => require(addonPath('quillmark_node')),
  loadProbe: () => require(addonPath('plotglass_probe')),
};
