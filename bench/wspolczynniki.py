"""Prints one line per comparison of the Google Benchmark JSON files given:
    RATIO <comparison> <ours/other> against <kind> <what>[: <label>]
for benchmarks named "<comparison>/ours" and "<comparison>/<kind>_<what>", the time of ours divided
by the other's (below 1 is faster). The kind says what the other is:
    peer   another implementation doing the same work (its label says where its guarantees differ);
    floor  the least the work can cost: the same reads and writes with nothing decided;
    self   ours on other data (scaling).
A benchmark that failed (a side's result did not check) is named and the exit status is 1."""
import json
import sys

Rodzaje = {"peer": "peer", "floor": "floor", "self": "self-scaling"}

czasy = {}
etykiety = {}
bledy = []
for plik in sys.argv[1:]:
    with open(plik, encoding="utf-8") as f:
        for b in json.load(f)["benchmarks"]:
            nazwa = b.get("run_name", b["name"])
            if b.get("error_occurred"):
                bledy.append(f"{nazwa}: {b.get('error_message', '')}")
                continue
            # With repetitions the median stands for the benchmark; without them the one run does.
            if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
                continue
            if b.get("run_type") == "aggregate" or nazwa not in czasy:
                czasy[nazwa] = b["real_time"]
            if b.get("label"):
                etykiety[nazwa] = b["label"]

porownania = {}
for nazwa, czas in czasy.items():
    porownanie, _, strona = nazwa.partition("/")
    strona = strona.split("/")[0]
    rodzaj = strona.split("_")[0]
    if strona == "ours" or rodzaj in Rodzaje:
        porownania.setdefault(porownanie, {})[strona] = (czas, etykiety.get(nazwa))

for porownanie, strony in porownania.items():
    if "ours" not in strony or len(strony) < 2:
        print(f"RATIO {porownanie} missing {'ours' if 'ours' not in strony else 'other side'}", file=sys.stderr)
        continue
    nasz = strony["ours"][0]
    for strona, (czas, etykieta) in strony.items():
        if strona == "ours":
            continue
        rodzaj, _, co = strona.partition("_")
        opis = f"against {Rodzaje[rodzaj]} {co}" + (f": {etykieta}" if etykieta else "")
        print(f"RATIO {porownanie} {nasz / czas:.3f} {opis}")

for b in bledy:
    print(f"FAILED {b}", file=sys.stderr)
sys.exit(1 if bledy else 0)
