#!/usr/bin/env python3
"""Fails when a source file of a layer includes a header its layer may not use."""
import pathlib
import re
import sys

SUITE_BASE = {"runtime"}
# Layer -> project folders it may include (its own always allowed).
ALLOWED = {
    "runtime": set(),
    "dbf": {"runtime"},
    "bexlin": {"runtime"},
    "trisko": {"runtime", "dbf", "bexlin"},
    "velmor": {"runtime", "dbf", "bexlin", "trisko"},
    "pandel": {"runtime", "dbf", "bexlin", "trisko", "velmor"},
    "orvik": {"runtime", "dbf", "bexlin", "trisko", "velmor"},
    "caldur": {"runtime", "dbf", "bexlin", "trisko", "velmor"},
}
SUITE = set(ALLOWED)
ALLOWED.update({
    "core": SUITE,
    "fields": SUITE | {"core"},
    "documents": SUITE | {"core", "fields"},
    "views": SUITE | {"core", "fields", "documents"},
    "statements": SUITE | {"core"},
    "app": SUITE | {"core", "fields", "documents", "views", "statements"},
})
QT_ALLOWED = {"velmor", "pandel", "orvik", "caldur", "app"}
# Window-less part of velmor links no Qt.
QT_FORBIDDEN_DIRS = ("suite/velmor/uslugi/",)

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
QT = re.compile(r'^(Q[A-Za-z0-9_]*(/|$)|Qt[A-Za-z]*/)')


def folder_of(path: str):
    parts = path.split("/")
    if parts[0] == "suite" and len(parts) > 1:
        return parts[1]
    return parts[0]


def layer_dir(root: pathlib.Path, layer: str) -> pathlib.Path:
    return root / ("suite/" + layer if layer in SUITE else layer)


def check(root: pathlib.Path, layer: str):
    faults = []
    base = layer_dir(root, layer)
    if not base.exists():
        return faults
    for src in sorted(base.rglob("*")):
        if src.suffix not in {".h", ".hpp", ".cpp", ".cc"}:
            continue
        rel = src.relative_to(root).as_posix()
        for n, line in enumerate(src.read_text(encoding="utf-8").splitlines(), 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            header = m.group(2)
            if QT.match(header):
                if layer not in QT_ALLOWED or rel.startswith(QT_FORBIDDEN_DIRS):
                    faults.append(f"{rel}:{n}: Qt header {header} not allowed here")
                continue
            if m.group(1) != '"':
                continue
            target = folder_of(header)
            if "/" not in header:
                continue  # a header beside the source
            if target == layer:
                continue
            if target in ALLOWED and target not in ALLOWED[layer]:
                faults.append(f"{rel}:{n}: {layer} may not include {header}")
    return faults


def main():
    root = pathlib.Path(sys.argv[1])
    layers = sys.argv[2:] or sorted(ALLOWED)
    faults = [f for layer in layers for f in check(root, layer)]
    for f in faults:
        print(f)
    print(f"{len(layers)} layer(s) checked, {len(faults)} fault(s)")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
