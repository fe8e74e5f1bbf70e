'use strict';
// Information density of every chapter, the seen nouns carried from chapter
// to chapter as a host would, and the roll-up of 10,000 scene records.
function sceneRecords(count) {
  const records = [];
  for (let sceneId = 0; sceneId < count; ++sceneId) {
    const velocity = 8 + ((sceneId * 7919) % 3000) / 100;
    records.push({
      sceneId, dialogueRatio: (sceneId % 97) / 100, isTalkingHead: sceneId % 13 === 0, velocity,
      wordCount: 600 + (sceneId % 400), entityDensity: (sceneId % 50) / 7, nounDensity: 12.5,
      informationNovelty: (sceneId % 10) / 9, actionDensity: (sceneId % 30) / 11,
    });
  }
  return records;
}

module.exports = {
  name: 'pacing',
  cases(plotglass, novel) {
    const records = sceneRecords(10000);
    return [
      {
        label: 'analyzeSceneInfoDensity, every chapter',
        run: () => {
          let seen = [];
          for (const chapter of novel.chapters) seen = plotglass.analyzeSceneInfoDensity(chapter.text, seen).seenNouns;
        },
      },
      { label: 'aggregatePacing, 10,000 scenes', sized: false, run: () => plotglass.aggregatePacing(records) },
    ];
  },
};
