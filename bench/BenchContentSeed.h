#pragma once

class CSimulator;

// The content of a large server's library, put into the simulator in
// process, shared by the benchmarks that read lists.
namespace BenchContentSeed {

// Compositions: features and shorter items, a tenth of them encrypted with
// two keys, ratings and subtitle languages on some.
void compositions(CSimulator &sim, int count);
// Further keys, of both certificate kinds, windows valid, near expiry and
// expired, some with counted plays, each for a composition of the seed.
void keys(CSimulator &sim, int count, int compositionCount);
// Shows: a black clip and one or two compositions of the seed each (every
// fifth a feature with its trailer), every fiftieth a template of
// placeholders.
void shows(CSimulator &sim, int count, int compositionCount);

// A multiplex's library of about count compositions, the same at every
// call: each title in three versions (original, French dubbed, subtitled);
// features, trailers, advertisements, teasers and shorts; titles in
// English, accented European languages and CJK scripts, 8 % of them long;
// every feature encrypted, with three or four keys (expired, current,
// coming, some perpetual). Returns the number of keys it added.
int multiplex(CSimulator &sim, int count);

} // namespace BenchContentSeed
