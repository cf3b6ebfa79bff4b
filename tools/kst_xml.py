#!/usr/bin/python3
"""Generates data/Kst/Kst2016.xml, the classification file, from the CSV files in data/kst2016/.

Usage: kst_xml.py [output]   (default: data/Kst/Kst2016.xml next to this tool's project)

Rates follow the annex of yearly depreciation rates (rates.csv):
- a group, subgroup or kind that an annex row rates as a whole takes that rate;
- a node no row rates carries its parent's rate (0 under a group without a rate);
- a kind that a row rates only in part, or that the annex rates more than once, keeps the rate it
  inherits and gets one refinement per row, named with the row's wording;
- a group or subgroup has no refinements: a row naming exceptions to it ("z wyłączeniem", "z wyjątkiem",
  "w tym") still gives the node its rate, since the exceptions carry rows of their own; a row naming only a
  part of a node that the classification files name is left out, and reported.
A symbol that only the annex names is named with the annex's wording; a parent that no file names gets an
empty name.
"""
import csv
import pathlib
import sys
from decimal import Decimal, InvalidOperation

PROJECT = pathlib.Path(__file__).resolve().parent.parent
SOURCE_DIR = PROJECT / "data" / "kst2016"
OUTPUT = PROJECT / "data" / "Kst" / "Kst2016.xml"

LEVELS = {1: "grupa", 2: "podgrupa", 3: "rodzaj"}
# Limiting clauses that name exceptions to the whole symbol rather than a part of it.
EXCEPTION_CLAUSES = ("z wyłączeniem", "z wyjątkiem", "w tym")
# The annex splits a cell's objects with " | "; a name shows them as one text.
ELEMENT_SEPARATOR = " | "
ROW_SEPARATOR = " / "


class DataError(Exception):
    pass


class Node:
    def __init__(self, code, name, listed=True):
        self.code = code
        self.name = name
        self.listed = listed
        self.pkwiu = ""
        self.pkob = ""
        self.rows = []
        self.rate = None
        self.refinements = []
        self.children = {}


def read_csv(path, columns):
    try:
        with open(path, encoding="utf-8", newline="") as f:
            reader = csv.DictReader(f)
            missing = [c for c in columns if c not in (reader.fieldnames or [])]
            if missing:
                raise DataError(f"{path.name}: missing columns {', '.join(missing)}")
            return list(reader)
    except FileNotFoundError:
        raise DataError(f"{path}: file not found") from None
    except UnicodeDecodeError as e:
        raise DataError(f"{path.name}: not UTF-8 ({e})") from None


def rate_text(text, where):
    try:
        value = Decimal(text.strip())
    except InvalidOperation:
        raise DataError(f"{where}: rate {text!r} is not a number") from None
    if not value.is_finite() or value < 0:
        raise DataError(f"{where}: rate {text!r} is out of range")
    text = f"{value:f}"
    return text.rstrip("0").rstrip(".") if "." in text else text


def annex_wording(row):
    parts = [p.strip() for p in row["nazwa_w_wykazie"].split(ELEMENT_SEPARATOR)]
    wording = parts[0]
    for part in parts[1:]:
        wording += (" " if wording.endswith(":") else "; ") + part
    return wording


def same_name(a, b):
    return " ".join(a.split()).casefold() == " ".join(b.split()).casefold()


def load(source_dir):
    groups = {}
    for r in read_csv(source_dir / "groups.csv", ("kod", "nazwa")):
        code = r["kod"].strip()
        if len(code) != 1 or code in groups:
            raise DataError(f"groups.csv: bad or repeated group code {code!r}")
        groups[code] = Node(code, r["nazwa"].strip())

    def parent_of(code, where):
        group = groups.get(code[0])
        if group is None:
            raise DataError(f"{where}: {code} belongs to no group of groups.csv")
        return group

    for r in read_csv(source_dir / "subgroups.csv", ("kod", "grupa", "nazwa")):
        code = r["kod"].strip()
        if len(code) != 2 or r["grupa"].strip() != code[0]:
            raise DataError(f"subgroups.csv: subgroup {code!r} does not match its group {r['grupa']!r}")
        group = parent_of(code, "subgroups.csv")
        if code in group.children:
            raise DataError(f"subgroups.csv: subgroup {code} repeated")
        group.children[code] = Node(code, r["nazwa"].strip())

    def subgroup_of(code, where):
        group = parent_of(code, where)
        if code[:2] not in group.children:
            group.children[code[:2]] = Node(code[:2], "", listed=False)
        return group.children[code[:2]]

    for r in read_csv(source_dir / "kinds.csv", ("kod", "podgrupa", "nazwa", "pkwiu", "pkob")):
        code = r["kod"].strip()
        if len(code) != 3 or r["podgrupa"].strip() != code[:2]:
            raise DataError(f"kinds.csv: kind {code!r} does not match its subgroup {r['podgrupa']!r}")
        subgroup = subgroup_of(code, "kinds.csv")
        if code in subgroup.children:
            raise DataError(f"kinds.csv: kind {code} repeated")
        kind = Node(code, r["nazwa"].strip())
        kind.pkwiu = r["pkwiu"].strip()
        kind.pkob = r["pkob"].strip()
        subgroup.children[code] = kind

    columns = ("lp", "symbol_kst", "poziom", "stawka_proc", "nazwa_w_wykazie", "doprecyzowanie", "czesc_symbolu")
    rows = read_csv(source_dir / "rates.csv", columns)
    for r in sorted(rows, key=lambda r: int(r["lp"])):
        code = r["symbol_kst"].strip()
        where = f"rates.csv lp {r['lp']}"
        if LEVELS.get(len(code)) != r["poziom"].strip():
            raise DataError(f"{where}: symbol {code!r} is not a {r['poziom']}")
        r["stawka"] = rate_text(r["stawka_proc"], where)
        node = parent_of(code, where)
        for depth in (2, 3):
            if len(code) >= depth:
                if code[:depth] not in node.children:
                    node.children[code[:depth]] = Node(code[:depth], "", listed=False)
                node = node.children[code[:depth]]
        node.rows.append(r)
    return groups


def rate_node(node, inherited, depth):
    """Sets the node's rate and refinements, then its children's. Returns the rows left out."""
    left_out = []
    if not node.listed and node.rows:
        node.name = ROW_SEPARATOR.join(annex_wording(r) for r in node.rows)
    node.rate = inherited
    if depth == 3:
        partial = [r for r in node.rows
                   if r["czesc_symbolu"].strip() == "tak"
                   or (node.listed and not same_name(node.name, r["nazwa_w_wykazie"]))]
        if len(node.rows) == 1 and not partial:
            node.rate = node.rows[0]["stawka"]
        else:
            node.refinements = [(annex_wording(r), r["stawka"]) for r in node.rows]
    elif node.rows:
        if len(node.rows) > 1:
            raise DataError(f"rates.csv: {node.code} is rated {len(node.rows)} times; only kinds can be refined")
        row = node.rows[0]
        part_only = (row["czesc_symbolu"].strip() == "tak"
                     and not row["doprecyzowanie"].strip().startswith(EXCEPTION_CLAUSES))
        if part_only and node.listed:
            left_out.append(row)
        else:
            node.rate = row["stawka"]
    for child in node.children.values():
        left_out += rate_node(child, node.rate, depth + 1)
    return left_out


def attribute(text):
    for plain, escaped in (("&", "&amp;"), ("<", "&lt;"), (">", "&gt;"), ('"', "&quot;"),
                           ("\t", "&#9;"), ("\n", "&#10;"), ("\r", "&#13;")):
        text = text.replace(plain, escaped)
    return f'"{text}"'


def build(source_dir=SOURCE_DIR):
    """Returns the classification file's bytes and the annex rows it could not carry."""
    groups = load(pathlib.Path(source_dir))
    left_out = []
    for group in groups.values():
        left_out += rate_node(group, "0", 1)

    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             "<!-- Generated by tools/kst_xml.py from data/kst2016/*.csv; edit those and regenerate. -->",
             "<kst>"]

    def emit(node, depth):
        tag = ("grupa", "podgrupa", "wyszczegolnienie")[depth - 1]
        attrs = f"nazwa={attribute(node.name)} kod={attribute(node.code)} stawka={attribute(node.rate)}"
        if depth == 3:
            attrs += f" pkwiu={attribute(node.pkwiu)} pkob={attribute(node.pkob)}"
        indent = "  " * depth
        children = [node.children[c] for c in sorted(node.children)]
        if not children and not node.refinements:
            lines.append(f"{indent}<{tag} {attrs}/>")
            return
        lines.append(f"{indent}<{tag} {attrs}>")
        for name, rate in node.refinements:
            lines.append(f"{indent}  <doprecyzowanie nazwa={attribute(name)} stawka={attribute(rate)}/>")
        for child in children:
            emit(child, depth + 1)
        lines.append(f"{indent}</{tag}>")

    for code in sorted(groups):
        emit(groups[code], 1)
    lines.append("</kst>")
    return ("\n".join(lines) + "\n").encode("utf-8"), left_out


def main(argv):
    if len(argv) > 2:
        print("usage: kst_xml.py [output]", file=sys.stderr)
        return 2
    output = pathlib.Path(argv[1]) if len(argv) == 2 else OUTPUT
    try:
        content, left_out = build()
    except DataError as e:
        print(f"kst_xml: {e}", file=sys.stderr)
        return 1
    output.parent.mkdir(parents=True, exist_ok=True)
    temporary = output.with_name(output.name + ".tmp")
    temporary.write_bytes(content)
    temporary.replace(output)
    for r in left_out:
        print(f"kst_xml: not carried (rates only a part of {r['symbol_kst']}): {r['stawka']} {annex_wording(r)}",
              file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
