'use strict';
// trackWorldState seen from JS: where characters are, what they know, the
// continuity violations and scores, the result's shape, the failures, and
// calls from worker threads sharing the compiled patterns.
const test = require('node:test');
const assert = require('node:assert/strict');
const { Worker } = require('node:worker_threads');
const { loadPlotglass } = require('./addons');

const { trackWorldState } = loadPlotglass();
const CAST = ['Mary', 'Bob', 'Alice'];

function assertClose(actual, expected, label) {
  assert.ok(Math.abs(actual - expected) < 1e-9, `${label}: ${actual} is not about ${expected}`);
}

// A result with every array whose order is left open sorted, so results can
// be compared whole.
function normalized(result) {
  const sorted = (items) => [...items].sort((a, b) => JSON.stringify(a).localeCompare(JSON.stringify(b)));
  return {
    ...result,
    snapshots: result.snapshots.map((snapshot) => ({ ...snapshot, facts: sorted(snapshot.facts) })),
    characterKnowledge: result.characterKnowledge.map((state) => ({
      ...state, knows: sorted(state.knows), witnessed: sorted(state.witnessed),
    })),
    locationTimeline: sorted(result.locationTimeline.map(([scene, place, names]) => [scene, place, sorted(names)])),
  };
}

test('a character locked in and then placed elsewhere', () => {
  const locked = 'Mary was in the cellar. The guard locked the door.';
  const result = trackWorldState([locked, 'Mary went to the garden.'], CAST);
  assert.deepEqual(result.violations, [{
    description: "Mary appears at 'garden' but was locked in 'cellar' with no escape shown.",
    fixSuggestion: 'Either remove the physical constraint in the previous scene, add a scene showing '
      + "Mary's escape/release, or adjust the timeline.",
    proof: 'Scene 0: PhysicalConstraint(Mary, locked in cellar) is active. '
      + 'Scene 1: CharacterAt(Mary, garden) with no intervening release event.',
    scene: 1,
    severity: 0.8,
    violationType: 'ImpossibleLocation',
  }]);
  assertClose(result.continuityScore, 0.2, 'continuityScore');
  assert.deepEqual(result.snapshots[1].invalidatedFacts, [{ characterAt: { character: 'mary', location: 'cellar' } }]);
  // The lock is never lifted: every later placement elsewhere repeats it.
  const repeated = trackWorldState([locked, 'Mary went to the garden.', 'Mary went to the hall.'], CAST);
  assert.deepEqual(repeated.violations.map(({ scene }) => scene), [1, 2]);

  const stayed = trackWorldState([locked, 'Mary was in the cellar.'], CAST);
  assert.deepEqual(stayed.violations, []);
  assert.equal(stayed.continuityScore, 1);
  assert.deepEqual(stayed.characterKnowledge[0].locationsVisited, [[0, 'cellar'], [1, 'cellar']]);
});

test('knowledge without a path, excused by a meeting, or told', () => {
  const realized = 'Alice realized that the butler lied.';
  const alone = trackWorldState(['Bob was in the hall.', realized], CAST);
  assert.deepEqual(alone.violations, [{
    description: "Alice references 'the butler lied' but no valid information path exists.",
    fixSuggestion: "Add a scene where Alice learns 'the butler lied' \u2014 either witness it directly, "
      + 'be told by someone who knows, or find written evidence.',
    proof: "Character Alice acquires knowledge 'the butler lied' in scene 1, but: - Alice was not present when "
      + 'this information was established. - No character who knew this communicated with Alice before scene 1. '
      + '- No written record of this information was accessible to Alice.',
    scene: 1,
    severity: 0.9,
    violationType: 'ImpossibleKnowledge',
  }]);
  assertClose(alone.continuityScore, 0.1, 'continuityScore');
  const twice = trackWorldState(['Bob was in the hall.', `Alice discovered that the butler lied. ${realized}`], CAST);
  assert.equal(twice.violations.length, 2);
  assert.equal(twice.snapshots[1].facts.filter((fact) => fact.characterKnows).length, 1);

  const met = trackWorldState(['Bob was in the hall. Alice was in the hall.', realized], CAST);
  assert.deepEqual(met.violations, []);
  assert.deepEqual(trackWorldState([realized], CAST).violations, [], 'the first scene is never checked');

  const told = trackWorldState(['Bob was in the hall.', 'Bob told Alice that the butler lied.'], CAST);
  assert.deepEqual(told.violations, []);
  assert.deepEqual(told.informationFlow, [[1, 'bob', 'alice', 'the butler lied']]);
  assert.deepEqual(told.characterKnowledge[2].toldBy, [['bob', 'the butler lied']]);
});

test('the result and its facts have their fixed shape', () => {
  const result = trackWorldState(['Mary was in the cellar.'], CAST);
  assert.deepEqual(Object.keys(result), ['characterKnowledge', 'continuityScore', 'informationFlow',
    'locationTimeline', 'snapshots', 'violations', 'worldComplexity']);
  assert.deepEqual(result.snapshots, [{
    afterScene: 0,
    facts: [{ characterAt: { character: 'mary', location: 'cellar' } }],
    invalidatedFacts: [],
    newFacts: [{ characterAt: { character: 'mary', location: 'cellar' } }],
  }]);
  assert.deepEqual(Object.keys(result.snapshots[0]), ['afterScene', 'facts', 'invalidatedFacts', 'newFacts']);
  assert.deepEqual(result.characterKnowledge[1], {
    character: 'Bob', currentLocation: null, knows: [], locationsVisited: [], toldBy: [], witnessed: [],
  });
  assert.deepEqual(Object.keys(result.characterKnowledge[0]),
    ['character', 'currentLocation', 'knows', 'locationsVisited', 'toldBy', 'witnessed']);
  assert.deepEqual(result.locationTimeline, [[0, 'cellar', ['mary']]]);
  assert.equal(result.worldComplexity, 1);

  const told = trackWorldState(['Bob told Alice that the bridge was out.'], CAST).snapshots[0].newFacts[0];
  assert.deepEqual(Object.keys(told.communicationVector), ['content', 'from', 'to']);
  const met = trackWorldState(['Bob was in the hall. Alice was in the hall.'], CAST).snapshots[0].newFacts[2];
  assert.deepEqual(met, { coLocated: { character_a: 'bob', character_b: 'alice' } });
});

test('empty scene or name lists give the empty result', () => {
  const empty = {
    characterKnowledge: [], continuityScore: 1, informationFlow: [], locationTimeline: [], snapshots: [],
    violations: [], worldComplexity: 0,
  };
  assert.deepEqual(trackWorldState([], ['Mary']), empty);
  assert.deepEqual(trackWorldState(['Mary was in the hall.'], []), empty);
});

test('characters are the names in the slots of a match', () => {
  const cases = [
    { names: ['Alice', 'Bob'], text: 'Bob told Alice that the bridge was out.',
      facts: [{ communicationVector: { content: 'the bridge was out', from: 'bob', to: 'alice' } },
        { characterKnows: { character: 'alice', information: 'the bridge was out' } }] },
    { names: ['Alice', 'Bob'], text: 'Bob gave the lamp to Alice.',
      facts: [{ characterPossesses: { character: 'alice', object: 'lamp' } }] },
    { names: ['Ann', 'Anna'], text: 'Anna went to the hall.',
      facts: [{ characterAt: { character: 'anna', location: 'hall' } }] },
    { names: ['Bob', 'Mary'], text: 'Mary saw Bob leave.',
      facts: [{ characterWitnessed: { character: 'mary', event: 'Bob leave' } }] },
    // An empty name names nobody.
    { names: ['', 'Mary'], text: 'Then was in the hall.', facts: [] },
  ];
  for (const { names, text, facts } of cases) {
    assert.deepEqual(trackWorldState([text], names).snapshots[0].newFacts, facts, `${names}: ${text}`);
  }
  const told = trackWorldState(['Bob told Alice that the bridge was out.'], ['Alice', 'Bob']);
  assert.deepEqual(told.informationFlow, [[0, 'bob', 'alice', 'the bridge was out']]);
});

test('placements count in the order they stand in the text', () => {
  const result = trackWorldState(['Mary went to the garden. Later Mary was in the cellar.'], CAST);
  assert.equal(result.characterKnowledge[0].currentLocation, 'cellar');
  assert.deepEqual(result.characterKnowledge[0].locationsVisited, [[0, 'garden'], [0, 'cellar']]);
});

test('twenty thousand names are all known, and scenes must be an array', () => {
  const names = Array.from({ length: 20000 }, (_, index) => `Character number ${index}`);
  const result = trackWorldState(['Character number 7 was in the hall. CHARACTER NUMBER 19999 went to the mill.'], names);
  assert.equal(result.characterKnowledge[7].currentLocation, 'hall');
  assert.equal(result.characterKnowledge[19999].currentLocation, 'mill');
  assert.equal(result.characterKnowledge[1999].currentLocation, null);
  assert.throws(() => trackWorldState('Mary was in the hall.', CAST), { code: 'ArrayExpected' });
});

test('worker threads calling at once agree with the main thread', async () => {
  const story = ['Mary was in the cellar. The guard bolted the door.', 'Bob told Alice that the key was lost.',
    'Mary went to the garden. Alice realized that Bob lied.'];
  const expected = normalized(trackWorldState(story, CAST));
  const source = `
    const { parentPort, workerData } = require('node:worker_threads');
    const { trackWorldState } = require(workerData.addons).loadPlotglass();
    const results = [];
    for (let call = 0; call < 40; ++call) {
      // Fresh name lists between the shared one, each some 0.8 MB of compiled
      // names, fill and empty the cache.
      trackWorldState(workerData.story, ['Extra' + workerData.worker + '_' + call + 'x'.repeat(14000), 'Mary']);
      results.push(trackWorldState(workerData.story, workerData.cast));
    }
    parentPort.postMessage(results);`;
  const runs = Array.from({ length: 4 }, (_, worker) => new Promise((resolve, reject) => {
    const workerData = { addons: require.resolve('./addons'), story, cast: CAST, worker };
    const thread = new Worker(source, { eval: true, workerData });
    thread.once('message', resolve);
    thread.once('error', reject);
  }));
  for (const results of await Promise.all(runs)) {
    for (const result of results) assert.deepEqual(normalized(result), expected);
  }
});
