#!/usr/bin/env python3
"""Sums up the GUI thread's stacks that BenchStallSampler wrote (the file
named by PENDREL_BENCH_STALL_STACKS): for each hold chosen, the functions
its stacks passed through, with the share of its stacks each was on.

usage: stall_stacks.py FILE [END ...] [--top N] [--under FUNCTION]
  END       the start of a hold's end time as the file gives it (and as the
            bench's bench-stall lines give it with PENDREL_BENCH_STALL_TIMES
            set); without one, every hold of 100 ms or more
  --under   for the stacks through FUNCTION (the start of its name), the
            console's own function each went to next below it

Names come from the symbol tables: a library's functions that it does not
export (Qt's style sheet style, for one) are named after the nearest
exported one before them.
"""
import collections
import re
import subprocess
import sys

FRAME = re.compile(r'^(.*)\((.*)\)\s*\[(0x[0-9a-f]+)\]$')
# The frames of the sampler's own signal handler and of the signal.
HANDLER_FRAMES = 2


def read_holds(path):
    holds = []
    for line in open(path, encoding='utf-8', errors='replace'):
        line = line.rstrip('\n')
        if line.startswith('stall ends'):
            holds.append({'head': line, 'end': line.split()[2], 'held': float(line.split()[4]), 'stacks': []})
        elif line == 'sample' and holds:
            holds[-1]['stacks'].append([])
        elif holds and holds[-1]['stacks']:
            holds[-1]['stacks'][-1].append(line)
    return holds


class Names:
    def __init__(self, holds):
        offsets = collections.defaultdict(set)
        symbols = set()
        for hold in holds:
            for stack in hold['stacks']:
                for frame in stack:
                    match = FRAME.match(frame)
                    if not match:
                        continue
                    module, symbol = match.group(1), match.group(2)
                    if symbol == '' or symbol.startswith('+'):
                        offsets[module].add(symbol[1:] or '0')
                    else:
                        symbols.add(symbol.split('+')[0])
        self.by_offset = {}
        for module, wanted in offsets.items():
            wanted = sorted(wanted)
            lines = subprocess.run(['addr2line', '-f', '-C', '-e', module] + wanted, capture_output=True,
                                   text=True).stdout.split('\n')
            for i, offset in enumerate(wanted):
                self.by_offset[(module, offset)] = lines[2 * i] if 2 * i < len(lines) else '?'
        symbols = sorted(symbols)
        demangled = subprocess.run(['c++filt'], input='\n'.join(symbols), capture_output=True,
                                   text=True).stdout.split('\n')
        self.by_symbol = dict(zip(symbols, demangled))

    def __call__(self, frame):
        match = FRAME.match(frame)
        if not match:
            return frame
        module, symbol = match.group(1), match.group(2)
        if symbol == '' or symbol.startswith('+'):
            return self.by_offset.get((module, symbol[1:] or '0'), '?')
        symbol = symbol.split('+')[0]
        return self.by_symbol.get(symbol, symbol)


def main(argv):
    top, under, ends = 40, None, []
    args = iter(argv[2:])
    for arg in args:
        if arg == '--top':
            top = int(next(args))
        elif arg == '--under':
            under = next(args)
        else:
            ends.append(arg)
    holds = read_holds(argv[1])
    chosen = [h for h in holds if any(h['end'].startswith(e) for e in ends)] if ends else \
        [h for h in holds if h['held'] >= 100]
    names = Names(chosen)
    for hold in chosen:
        print(hold['head'])
        stacks = [[names(frame)[:140] for frame in stack[HANDLER_FRAMES:]] for stack in hold['stacks']]
        counts = collections.Counter()
        if under:
            for stack in stacks:
                for at, function in enumerate(stack):
                    if function.startswith(under):
                        own = [f for f in stack[:at] if re.match(r'^[CT][A-Z]\w*::', f)]
                        counts[own[-1] if own else '(none of the console\'s own)'] += 1
                        break
        else:
            for stack in stacks:
                counts.update(set(stack))
        for function, count in counts.most_common(top):
            print('  %4d %5.1f%%  %s' % (count, 100.0 * count / max(1, len(stacks)), function))


if __name__ == '__main__':
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    main(sys.argv)
