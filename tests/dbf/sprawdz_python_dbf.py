#!/usr/bin/python3
"""Tables written by python-dbf (Debian's python3-dbf) read with the same values by our engine."""
import os
import subprocess
import sys
import tempfile

import dbf

from przyklad import Bledy, POLA, REKORDY, STRUKTURA, jako_tekst, odkoduj

narzedzie = sys.argv[1]
bledy = Bledy()
sprawdz = bledy.sprawdz

with tempfile.TemporaryDirectory() as katalog:
    sciezka = os.path.join(katalog, "SRODKI.dbf")
    tabela = dbf.Table(sciezka, STRUKTURA, dbf_type="db3", codepage="cp852")
    tabela.open(mode=dbf.READ_WRITE)
    for usuniety, wartosci in REKORDY:
        tabela.append(wartosci)
        if usuniety:
            dbf.delete(tabela[-1])
    tabela.close()

    wynik = subprocess.run([narzedzie, "zrzuc", sciezka], capture_output=True, check=True)
    linie = wynik.stdout.decode("utf-8").split("\n")
    struktura = "; ".join(f"{n} {t}({d},{m})" for n, t, d, m in POLA)
    sprawdz(linie[0] == struktura, f"structure {linie[0]!r}")
    rekordy = [l for l in linie[1:] if l]
    sprawdz(len(rekordy) == len(REKORDY), f"{len(rekordy)} records")
    for linia, (usuniety, wartosci) in zip(rekordy, REKORDY):
        kolumny = linia.split("\t")
        sprawdz(kolumny[0] == ("*" if usuniety else ""), f"deleted mark {kolumny[0]!r}")
        for pole, przeczytana, w in zip(POLA, kolumny[1:], wartosci):
            nazwa, typ, szerokosc, _ = pole
            if typ == "C":
                przeczytana = odkoduj(przeczytana)
                ok = len(przeczytana) == szerokosc and przeczytana.rstrip() == w.rstrip()
            elif typ == "M":
                ok = odkoduj(przeczytana) == w
            else:
                ok = przeczytana == jako_tekst(pole, w)
            sprawdz(ok, f"{nazwa}: read {przeczytana!r}, written {w!r}")

sys.exit(bledy.zakoncz("python-dbf"))
