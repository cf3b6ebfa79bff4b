#!/usr/bin/python3
"""The committed classification file is what tools/kst_xml.py makes of data/kst2016/, and carries the annex."""
import csv
import importlib.util
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

PROJECT = pathlib.Path(__file__).resolve().parent.parent.parent
TOOL = PROJECT / "tools" / "kst_xml.py"
SOURCES = PROJECT / "data" / "kst2016"
COMMITTED = PROJECT / "data" / "Kst" / "Kst2016.xml"

spec = importlib.util.spec_from_file_location("kst_xml", TOOL)
kst_xml = importlib.util.module_from_spec(spec)
spec.loader.exec_module(kst_xml)

LEVELS = {"kst": "grupa", "grupa": "podgrupa", "podgrupa": "wyszczegolnienie", "wyszczegolnienie": "doprecyzowanie"}
ATTRIBUTES = {
    "grupa": ["nazwa", "kod", "stawka"],
    "podgrupa": ["nazwa", "kod", "stawka"],
    "wyszczegolnienie": ["nazwa", "kod", "stawka", "pkwiu", "pkob"],
    "doprecyzowanie": ["nazwa", "stawka"],
}


def read_csv(name):
    with open(SOURCES / name, encoding="utf-8", newline="") as f:
        return list(csv.DictReader(f))


class KstXmlTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.root = ET.parse(COMMITTED).getroot()
        cls.nodes = {}
        for element in cls.root.iter():
            if "kod" in element.attrib:
                cls.nodes.setdefault(element.get("kod"), []).append(element)

    def node(self, code):
        self.assertIn(code, self.nodes, f"no node {code}")
        return self.nodes[code][0]

    def test_committed_file_equals_a_fresh_generation(self):
        with tempfile.TemporaryDirectory() as d:
            for run in range(2):
                out = pathlib.Path(d) / f"Kst2016-{run}.xml"
                done = subprocess.run([sys.executable, TOOL, out], capture_output=True, text=True)
                self.assertEqual(done.returncode, 0, done.stderr)
                self.assertEqual(out.read_bytes(), COMMITTED.read_bytes(), "regenerate data/Kst/Kst2016.xml")

    def test_layout_and_polish_letters(self):
        self.assertEqual(self.root.tag, "kst")
        self.assertEqual([g.get("kod") for g in self.root], [str(n) for n in range(10)])
        for parent in self.root.iter():
            for child in parent:
                self.assertEqual(child.tag, LEVELS.get(parent.tag), f"{child.tag} under {parent.tag}")
                self.assertEqual(list(child.attrib), ATTRIBUTES[child.tag], child.attrib)
        self.assertEqual(self.node("012").get("nazwa"), "Łąki trwałe")
        self.assertEqual(self.node("7").get("nazwa"), "Środki transportu")

    def test_every_node_has_a_rate(self):
        for element in self.root.iter():
            if element.tag != "kst":
                self.assertRegex(element.get("stawka", ""), r"^\d+(\.\d*[1-9])?$", element.attrib)

    def test_codes_are_unique_nested_and_ordered(self):
        repeated = [code for code, elements in self.nodes.items() if len(elements) > 1]
        self.assertEqual(repeated, [])
        for group in self.root:
            for subgroup in group:
                code = subgroup.get("kod")
                self.assertTrue(len(code) == 2 and code.startswith(group.get("kod")), code)
                kinds = [k.get("kod") for k in subgroup]
                self.assertEqual(kinds, sorted(kinds))
                for kind in kinds:
                    self.assertTrue(len(kind) == 3 and kind.startswith(code), kind)

    def test_known_rates_and_refinements(self):
        # code: (node's rate, refinement rates in annex order)
        cases = {
            "0": ("0", []),                 # land: no rate
            "010": ("0", ["10"]),           # only "Plantacje wikliny" is rated
            "1": ("0", []),
            "10": ("2.5", []),
            "102": ("2.5", ["4.5"]),        # inherits two levels down, refined in part
            "110": ("0", ["2.5"]),          # refinement under a group without a rate
            "2": ("4.5", []),               # rated with exceptions: still the group's rate
            "29": ("4.5", []),              # unnamed parent inherits
            "21": ("2.5", []),
            "31": ("7", []),
            "322": ("14", []),
            "46": ("14", []),
            "461": ("14", ["18", "20"]),    # rated twice
            "487": ("30", []),
            "581": ("18", ["20", "25"]),
            "61": ("10", []),               # the annex rates only a part of it
            "700": ("7", ["14"]),           # the annex names a part of the kind
            "745": ("0", ["14", "18"]),
            "802": ("20", ["25"]),
            "9": ("0", []),
        }
        for code, (rate, refinements) in cases.items():
            with self.subTest(code=code):
                node = self.node(code)
                self.assertEqual(node.get("stawka"), rate)
                self.assertEqual([r.get("stawka") for r in node.findall("doprecyzowanie")], refinements)

    def test_names_of_refinements_and_annex_only_kinds(self):
        self.assertEqual([r.get("nazwa") for r in self.node("010")], ["Plantacje wikliny"])
        self.assertEqual(self.node("520")[0].get("nazwa"),
                         "Maszyny i urządzenia dla przemysłu kamieniarskiego: Traki ramowe i tarczowe; Cyrkularki; "
                         "Szlifierki; Tokarki i wiertarki do kamienia; Kombajny do robót przygotowawczych")
        self.assertEqual(self.node("487").get("nazwa"), "Zespoły komputerowe")
        self.assertEqual(self.node("461").get("nazwa"),
                         "Wymienniki płynów obiegowych przy produkcji sody / "
                         "Wymienniki przeponowe rurowe sklasyfikowane jako chłodnice kwasu siarkowego")
        self.assertEqual(self.node("29").get("nazwa"), "")

    def test_every_annex_rate_is_carried(self):
        # A subgroup has no refinements; the annex's rate for a part of subgroup 61 has no place.
        not_carried = set()
        for row in read_csv("rates.csv"):
            code, rate = row["symbol_kst"], kst_xml.rate_text(row["stawka_proc"], row["lp"])
            node = self.node(code)
            if rate != node.get("stawka") and rate not in [r.get("stawka") for r in node]:
                not_carried.add((code, rate))
        self.assertEqual(not_carried, {("61", "18")})

    def test_sources_list_the_unnamed_and_annex_named_nodes(self):
        listed = {r["kod"] for name in ("groups.csv", "subgroups.csv", "kinds.csv") for r in read_csv(name)}
        unnamed = {code for code, (e,) in self.nodes.items() if e.get("nazwa") == ""}
        annex_named = {code for code, (e,) in self.nodes.items() if e.get("nazwa") and code not in listed}
        text = (SOURCES / "SOURCES.md").read_text(encoding="utf-8")
        sections = dict(re.findall(r"^### (.+)\n((?:.*\n)*?)(?=^#|\Z)", text, re.M))

        def codes(heading):
            self.assertIn(heading, sections)
            return set(re.findall(r"^- `(\d+)`", sections[heading], re.M))

        self.assertEqual(codes("Nodes with an empty name"), unnamed)
        self.assertEqual(codes("Nodes named with the annex's wording"), annex_named)

    def test_bad_sources_are_reported(self):
        cases = [
            ("rates.csv", "1,10,podgrupa,1,01,2.5,", "1,10,podgrupa,1,01,dwa,", "rates.csv lp 1: rate 'dwa'"),
            ("kinds.csv", "010,01,Grunty orne", "010,02,Grunty orne", "kinds.csv: kind '010'"),
        ]
        for name, old, new, message in cases:
            with self.subTest(name=name), tempfile.TemporaryDirectory() as d:
                for f in SOURCES.glob("*.csv"):
                    shutil.copy(f, d)
                path = pathlib.Path(d) / name
                text = path.read_text(encoding="utf-8")
                self.assertIn(old, text)
                path.write_text(text.replace(old, new, 1), encoding="utf-8")
                with self.assertRaisesRegex(kst_xml.DataError, re.escape(message)):
                    kst_xml.build(d)


if __name__ == "__main__":
    unittest.main()
