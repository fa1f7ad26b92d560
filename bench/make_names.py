#!/usr/bin/env python3
"""make_names.py ROOT COUNT SEED: prints COUNT point-of-interest names with their kind codes
(UTF-8, "name<TAB>kind" per line) drawn from a distribution like that of a production table:
most names distinct, a few generic ones (public toilets, car parks, kiosks) repeated often.

The parts come from the project's own data only (licence: the project's):
  bench/bench-names.txt               specific parts, POI generics with kinds, chains, fixed names
  glossmere/data/place_readings.tsv   place names (specific parts)
  glossmere/data/established_names.tsv short established names (specific parts)
  glossmere/data/generic_terms.tsv    POI, building, transport, area, water and mountain terms
  examples/data/*/POI.tsv             the example data's names (fixed names)
and generated specific parts: two characters of different known specifics joined, as invented
estate and shop names are. The scoring sets in ../shared/eval are not used (one of them is
under a share-alike licence).

Shape of the table: 2 % empty names; 6 % fixed names (Zipf over about forty); 10 % chain
branches ("中国工商银行天河支行"); the rest a specific part (Zipf over a few thousand, a quarter of
them with a second specific) and a generic term, sometimes with a direction or ordinal between.
Records are drawn independently, so repeats are spread over the table as in an unsorted export.
"""
import bisect
import glob
import itertools
import os
import random
import sys


def read_tsv(path):
    rows = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            rows.append(line.split("\t"))
    return rows


def read_bench_names(path):
    sections = {}
    section = None
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            if line.startswith("[") and line.endswith("]"):
                section = line[1:-1]
                sections[section] = []
                continue
            sections[section].append(line.split("\t"))
    return sections


def is_han(text):
    return all("\u4e00" <= c <= "\u9fff" for c in text)


class Zipf:
    """Draws items with weight 1 / (rank + 10) ** s: a flat head, a long tail."""

    def __init__(self, items, s, rng):
        self.items = items
        self.rng = rng
        self.cumulative = list(itertools.accumulate(1.0 / (r + 10) ** s for r in range(len(items))))

    def draw(self):
        x = self.rng.random() * self.cumulative[-1]
        return self.items[bisect.bisect_left(self.cumulative, x)]


def main():
    root, count, seed = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    rng = random.Random(seed)
    bench = read_bench_names(os.path.join(root, "bench", "bench-names.txt"))
    data = os.path.join(root, "glossmere", "data")

    common = [row[0] for row in bench["specific"]]
    places = [row[0] for row in read_tsv(os.path.join(data, "place_readings.tsv")) if is_han(row[0])]
    established = [row[0] for row in read_tsv(os.path.join(data, "established_names.tsv"))
                   if is_han(row[0]) and 2 <= len(row[0]) <= 3]
    known = list(dict.fromkeys(common + places + established))
    # Invented specifics: the first character of one known specific and the last of another.
    gen_rng = random.Random(seed * 7919 + 1)
    invented = []
    while len(invented) < 3000:
        a, b = gen_rng.choice(known), gen_rng.choice(known)
        if a[0] != b[-1]:
            invented.append(a[0] + b[-1])
    specifics = Zipf(list(dict.fromkeys(common + places + invented + established)), 1.0, rng)

    kinds = {row[0]: row[1] for row in bench["poi-generic"]}
    terms = read_tsv(os.path.join(data, "generic_terms.tsv"))
    generic_list = [row[0] for row in bench["poi-generic"]]
    generic_list += [row[0] for row in terms
                     if len(row) >= 4 and row[3] in ("poi", "building", "transport", "area", "water", "mountain")]
    generics = Zipf(list(dict.fromkeys(generic_list)), 0.8, rng)
    between = [row[0] for row in terms if len(row) >= 4 and row[3] in ("direction", "ordinal") and len(row[0]) <= 2]
    chains = [(row[0], row[1]) for row in bench["poi-chain"]]

    fixed_list = [(row[0], row[1]) for row in bench["poi-fixed"]]
    for path in sorted(glob.glob(os.path.join(root, "examples", "data", "*", "POI.tsv"))):
        for row in read_tsv(path)[1:]:
            if row and row[0]:
                fixed_list.append((row[0], row[1] if len(row) > 1 else "180400"))
    fixed_list += [(name, "200300") for name in (
        "停车场", "公交站", "中国石化加油站", "中国石油加油站", "中国邮政储蓄银行", "便利店", "小卖部", "药店",
        "诊所", "理发店", "垃圾转运站", "美宜佳便利店", "农业银行ATM", "社区卫生服务站", "快递驿站",
        "彩票站", "洗车场", "五金店", "水果店", "烟酒店", "KTV", "菜鸟驿站", "公共自行车租赁点",
        "充电站", "电动车充电桩", "消防栓", "变电站", "移动营业厅", "中国电信营业厅")]
    fixed = Zipf(list(dict.fromkeys(fixed_list)), 1.0, rng)

    out = sys.stdout
    for _ in range(count):
        r = rng.random()
        if r < 0.02:
            out.write("\t180400\n")
        elif r < 0.08:
            name, kind = fixed.draw()
            out.write(f"{name}\t{kind}\n")
        elif r < 0.18:
            pattern, kind = rng.choice(chains)
            out.write(pattern.replace("%s", specifics.draw()) + f"\t{kind}\n")
        else:
            name = specifics.draw()
            if rng.random() < 0.25:
                name += specifics.draw()
            if rng.random() < 0.15:
                name += rng.choice(between)
            generic = generics.draw()
            out.write(f"{name}{generic}\t{kinds.get(generic, '180400')}\n")


if __name__ == "__main__":
    main()
