"""The include check must catch a forbidden include and pass a clean tree."""
import pathlib
import subprocess
import sys
import tempfile

script = sys.argv[1]
CASES = [
    ("suite/runtime/A.h", '#include <QString>\n', 1),
    ("suite/dbf/A.h", '#include "suite/trisko/X.h"\n', 1),
    ("core/A.h", '#include "statements/X.h"\n', 1),
    ("core/A.cpp", '#include <QWidget>\n', 1),
    ("suite/velmor/uslugi/A.cpp", '#include <QtCore/QFile>\n', 1),
    ("statements/A.cpp", '#include "core/X.h"\n#include "suite/trisko/Y.h"\n', 0),
    ("suite/velmor/A.cpp", '#include <QWidget>\n#include "suite/trisko/Y.h"\n', 0),
    ("views/A.cpp", '#include "documents/X.h"\n#include <vector>\n', 0),
]
failed = 0
for rel, text, expected in CASES:
    with tempfile.TemporaryDirectory() as d:
        p = pathlib.Path(d) / rel
        p.parent.mkdir(parents=True)
        p.write_text(text)
        rc = subprocess.run([sys.executable, script, d], capture_output=True).returncode
        if rc != expected:
            print(f"FAIL {rel}: exit {rc}, expected {expected}")
            failed += 1
print(f"{len(CASES) - failed} passed, {failed} failed")
sys.exit(1 if failed else 0)
