"""Prints RATIO <comparison> <ours/peer> for every pair of benchmarks named "<comparison>/ours" and
"<comparison>/peer_<what>" in the Google Benchmark JSON files given."""
import json
import sys

czasy = {}
for plik in sys.argv[1:]:
    with open(plik, encoding="utf-8") as f:
        for b in json.load(f)["benchmarks"]:
            # With repetitions the median stands for the benchmark; without them the one run does.
            if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
                continue
            nazwa = b.get("run_name", b["name"])
            if b.get("run_type") == "aggregate" or nazwa not in czasy:
                czasy[nazwa] = b["real_time"]

porownania = {}
for nazwa, czas in czasy.items():
    porownanie, _, strona = nazwa.partition("/")
    strona = strona.split("/")[0]
    if strona == "ours" or strona.startswith("peer"):
        porownania.setdefault(porownanie, {})["ours" if strona == "ours" else "peer"] = czas

for porownanie, c in porownania.items():
    if "ours" in c and "peer" in c:
        print(f"RATIO {porownanie} {c['ours'] / c['peer']:.3f}")
    else:
        print(f"RATIO {porownanie} missing {'peer' if 'ours' in c else 'ours'}", file=sys.stderr)
