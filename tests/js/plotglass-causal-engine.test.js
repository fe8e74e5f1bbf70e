'use strict';
// analyzeCausality seen from JS: events, links, counterfactuals, plot holes,
// the figures and the advice texts.
const test = require('node:test');
const assert = require('node:assert/strict');
const { loadPlotglass } = require('./addons');

const { analyzeCausality } = loadPlotglass();

const lowDensity = 'Causal density is low. Many events feel disconnected. Consider adding explicit cause-effect '
  + 'language to link events together.';

test('no events: the empty result', () => {
  const empty = {
    causalDensity: 0, counterfactuals: [], events: [], links: [], longestChain: 0, plotCoherence: 0,
    plotHoles: [], structuralInsights: [],
  };
  assert.deepEqual(analyzeCausality([], []), empty);
  assert.deepEqual(Object.keys(analyzeCausality([], [])), Object.keys(empty));
  assert.deepEqual(analyzeCausality(['Too short here.', 'Not one.'], ['Ann']), empty);
});

test('a sentence of four words is an event, one of three is not', () => {
  const { events } = analyzeCausality(['Mira lit the lamp.', 'Mira lit lamps.'], ['Mira']);
  assert.deepEqual(events, [{ agent: 'Mira', description: 'Mira lit the lamp.', eventType: 'Action', id: 0, scene: 0 }]);
});

test('unrelated events: no links, one-event chains', () => {
  const result = analyzeCausality(['The old man walked home. A red bird sang loudly.'], []);
  assert.deepEqual(result.links, []);
  assert.equal(result.longestChain, 1);
  assert.equal(result.plotCoherence, 1);
  assert.equal(result.causalDensity, 0);
  assert.deepEqual(result.structuralInsights, [
    'Your plot has 0 causal chains. The longest runs 1 events deep. Deeper chains create more satisfying '
      + 'narrative logic.',
    lowDensity,
  ]);
});

test('a form feed after a full stop is a page break between two events', () => {
  const paged = analyzeCausality(['Mira lit the old lamp.\fTomas gasped at once.'], []);
  assert.deepEqual(paged, analyzeCausality(['Mira lit the old lamp.\nTomas gasped at once.'], []));
  assert.deepEqual(paged.events.map((event) => event.description), ['Mira lit the old lamp.', 'Tomas gasped at once.']);
  assert.deepEqual(paged.links, [{ cause: 0, effect: 1, linkType: 'Enabling', strength: 0.6 }]);
  // Without a terminator before it, a form feed joins the words of one event.
  const joined = analyzeCausality(['Mira lit the old lamp\fand Tomas gasped at once.'], []);
  assert.deepEqual(joined.events.map((event) => event.description), ['Mira lit the old lamp\fand Tomas gasped at once.']);
});

test('a necessary marker outranks a triggering one', () => {
  const result = analyzeCausality(['Mira lit the old lamp. She gasped the moment without which nothing held.'], ['Mira']);
  assert.deepEqual(result.links, [{ cause: 0, effect: 1, linkType: 'Necessary', strength: 0.9 }]);
  assert.equal(result.events[1].agent, null);
  assert.deepEqual(result.counterfactuals, [{
    consequences: ['She gasped the moment without which nothing held.'],
    plotNecessity: 0.5,
    question: 'What if "Mira lit the old lamp." hadn\'t happened?',
    removedEvent: 0,
  }]);
  assert.deepEqual(result.structuralInsights, [
    'Your plot has 1 causal chains. The longest runs 2 events deep. Deeper chains create more satisfying '
      + 'narrative logic.',
    'Removing "Mira lit the old lamp." from the story would eliminate 1 downstream consequences. This is a '
      + 'load-bearing event; protect it in revision.',
  ]);
});

test('an uncaused reaction in a later scene is a plot hole, cut at character boundaries', () => {
  const reaction = `Bob gasped at an ${'é'.repeat(40)} end.`;
  const result = analyzeCausality(['Ann walked to the market.', reaction], []);
  const description = `Bob gasped at an ${'é'.repeat(31)}`;  // 79 of at most 80 bytes
  assert.deepEqual(result.plotHoles, [{
    causalGap: `"Bob gasped at an ${'é'.repeat(16)}" happens but nothing in the story caused it`,
    description,
    problem: 'Event has no causal origin',
    scene: 1,
    suggestion: 'Establish a prior event that leads to this, or acknowledge the randomness explicitly.',
  }]);
  assert.equal(result.plotCoherence, 0);
  // The scene is numbered from 0 here.
  assert.equal(result.structuralInsights[1], `Scene 1 contains an event with no causal origin: "${description}". `
    + 'Either establish a cause earlier or acknowledge the randomness in-story.');
});

test('arguments must be arrays of strings', () => {
  assert.throws(() => analyzeCausality(['A scene.'], [null]), { code: 'StringExpected' });
  assert.throws(() => analyzeCausality('A scene.', []), { code: 'ArrayExpected' });
});
