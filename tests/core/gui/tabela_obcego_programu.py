#!/usr/bin/python3
"""Writes a table as another program does: python-dbf makes the file, then the logical fields asked for
get the bytes given (another program's "y" and "n").

Reads one JSON object from stdin:
  {"sciezka": path of the .dbf, "pola": python-dbf field list ("NAZWA C(10); ROZLICZ L; ..."),
   "rekordy": [{"POLE": value, ...}, ...]  (dates as "YYYY-MM-DD"),
   "bajty": [{"rekord": 1-based number, "pole": name, "znak": one character}, ...]}
"""
import datetime
import json
import struct
import sys

import dbf

opis = json.load(sys.stdin)
tabela = dbf.Table(opis["sciezka"], opis["pola"], dbf_type="db3", codepage="cp852")
tabela.open(mode=dbf.READ_WRITE)
typy = {}
for nazwa in tabela.field_names:
    typy[nazwa.upper()] = chr(int(tabela.field_info(nazwa)[0]))
for rekord in opis["rekordy"]:
    wartosci = {}
    for nazwa, w in rekord.items():
        if typy[nazwa.upper()] == "D" and isinstance(w, str):
            w = datetime.date.fromisoformat(w)
        wartosci[nazwa.lower()] = w
    tabela.append(wartosci)
tabela.close()

with open(opis["sciezka"], "r+b") as f:
    naglowek = f.read(32)
    dlugosc_naglowka, dlugosc_rekordu = struct.unpack("<HH", naglowek[8:12])
    polozenia = {}
    przesuniecie = 1  # the deleted flag
    while True:
        opis_pola = f.read(32)
        if not opis_pola or opis_pola[0] == 0x0D:
            break
        nazwa = opis_pola[:11].split(b"\0")[0].decode("ascii")
        polozenia[nazwa] = przesuniecie
        przesuniecie += opis_pola[16]
    for b in opis.get("bajty", []):
        f.seek(dlugosc_naglowka + (b["rekord"] - 1) * dlugosc_rekordu + polozenia[b["pole"]])
        f.write(b["znak"].encode("ascii"))
