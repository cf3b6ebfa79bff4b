#!/usr/bin/python3
"""Tables written by our engine read with the same values by dbfread (Debian's python3-dbfread)."""
import os
import subprocess
import sys
import tempfile

import dbfread

from przyklad import Bledy, POLA, REKORDY, STRUKTURA, jako_tekst

narzedzie = sys.argv[1]
bledy = Bledy()
sprawdz = bledy.sprawdz

with tempfile.TemporaryDirectory() as katalog:
    sciezka = os.path.join(katalog, "SRODKI.dbf")
    wejscie = STRUKTURA + "\n" + "".join(
        ("*" if usuniety else "") + "".join("\t" + jako_tekst(p, w) for p, w in zip(POLA, wartosci)) + "\n"
        for usuniety, wartosci in REKORDY)
    subprocess.run([narzedzie, "utworz", sciezka], input=wejscie.encode("utf-8"), check=True)

    tabela = dbfread.DBF(sciezka, char_decode_errors="strict", load=True)
    sprawdz(tabela.encoding == "cp852", f"code page {tabela.encoding}")
    sprawdz(tabela.header.dbversion == 0x83, f"version 0x{tabela.header.dbversion:02x}")
    sprawdz(tabela.header.language_driver == 0x64, f"language byte {tabela.header.language_driver}")
    sprawdz(tabela.header.numrecords == len(REKORDY), f"record count {tabela.header.numrecords}")
    sprawdz([(f.name, f.type, f.length, f.decimal_count) for f in tabela.fields] == POLA,
            f"fields {[(f.name, f.type, f.length, f.decimal_count) for f in tabela.fields]}")

    oczekiwane = {False: [w for u, w in REKORDY if not u], True: [w for u, w in REKORDY if u]}
    for usuniete, przeczytane in ((False, tabela.records), (True, tabela.deleted)):
        sprawdz(len(przeczytane) == len(oczekiwane[usuniete]), f"deleted={usuniete}: {len(przeczytane)} records")
        for rekord, wartosci in zip(przeczytane, oczekiwane[usuniete]):
            for (nazwa, typ, _, dziesietne), w in zip(POLA, wartosci):
                v = rekord[nazwa]
                if typ == "C":
                    ok = v == w.rstrip()
                elif typ == "N":
                    ok = v == round(w, dziesietne)
                elif typ == "M":
                    ok = (v or "") == w
                else:
                    ok = v == w
                sprawdz(ok, f"{nazwa}: read {v!r}, written {w!r}")

sys.exit(bledy.zakoncz("dbfread"))
