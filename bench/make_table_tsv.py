#!/usr/bin/env python3
"""make_table_tsv.py LAYOUT NAMES ROMAN AREA > POI.tsv: one table for make_example_tables.

NAMES is make_names.py's output; ROMAN maps names to their romanisation ("name<TAB>text", the
converter's map-style pinyin), which fills ROMAN the way an earlier production step leaves it;
AREA is the area flag of every record. LAYOUT:
  full       every field the three kinds read and write (the one-table runs)
  bilingual  the bilingual kind's fields only (the many-folder scaling runs)
Target fields start empty.
"""
import sys

LAYOUTS = {
    "full": "NAME:C:40\tKIND:C:6\tAREA_FLAG:N:1\tROMAN:C:60\tROMAN_UP:C:60\tPY_NAME:C:60\t"
            "NAMEENG:C:80\tCT_NAME:C:80\tFT_NAME:C:40\tJT_NAME:C:40",
    "bilingual": "NAME:C:40\tKIND:C:6\tAREA_FLAG:N:1\tPY_NAME:C:60\tNAMEENG:C:80\tCT_NAME:C:80",
}


def main():
    layout, names_path, roman_path, area = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4]
    roman = {}
    with open(roman_path, encoding="utf-8") as f:
        for line in f:
            parts = line.rstrip("\n").split("\t")
            if len(parts) >= 2:
                roman[parts[0]] = parts[1]
    out = sys.stdout
    out.write(LAYOUTS[layout] + "\n")
    with open(names_path, encoding="utf-8") as f:
        for line in f:
            name, kind = line.rstrip("\n").split("\t")
            if layout == "full":
                out.write(f"{name}\t{kind}\t{area}\t{roman.get(name, '')}\t\t\t\t\t\t\n")
            else:
                out.write(f"{name}\t{kind}\t{area}\t\t\t\n")


if __name__ == "__main__":
    main()
