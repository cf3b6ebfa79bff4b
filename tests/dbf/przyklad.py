"""The sample table of the cross-checks: every field type, Polish letters, a deleted record, memo texts."""
import datetime

STRUKTURA = ("NR_INWEN C(20); NAZWA C(50); WART_POCZ N(12,2); ST_AMORT N(6,2); MSC N(2,0); "
             "DATA_PRZ D; SPRZEDAZ L; UWAGI M")
POLA = [  # name, type, width, decimals
    ("NR_INWEN", "C", 20, 0), ("NAZWA", "C", 50, 0), ("WART_POCZ", "N", 12, 2), ("ST_AMORT", "N", 6, 2),
    ("MSC", "N", 2, 0), ("DATA_PRZ", "D", 8, 0), ("SPRZEDAZ", "L", 1, 0), ("UWAGI", "M", 10, 0),
]
NAZWA_50 = "ŻÓŁĆ gęślą jaźń ąćęłńóśźż ĄĆĘŁŃÓŚŹŻ zażółć gęślą j"
assert len(NAZWA_50) == 50

# (deleted, values in the order of POLA)
REKORDY = [
    (False, ("ST/0001", NAZWA_50, 12345.67, 18.0, 12, datetime.date(2024, 2, 29), True,
             "Notatka: zażółć gęślą jaźń\nDruga linia\tz tabulatorem, ŁÓDŹ")),
    (True, ("ST/0002", "Biurko dębowe", -0.5, 0.0, 1, None, False, "")),
    (False, ("ŚĆŹ/3", "ąćęłńóśźż ĄĆĘŁŃÓŚŹŻ", 999999999.99, 100.0, 0, datetime.date(2000, 1, 1), False,
             "długa notatka " * 120)),
]


def zakoduj(tekst):
    return tekst.replace("\\", "\\\\").replace("\n", "\\n").replace("\t", "\\t")


def odkoduj(tekst):
    wynik, i = [], 0
    while i < len(tekst):
        c = tekst[i]
        if c == "\\" and i + 1 < len(tekst):
            i += 1
            c = {"n": "\n", "t": "\t"}.get(tekst[i], tekst[i])
        wynik.append(c)
        i += 1
    return "".join(wynik)


def jako_tekst(pole, wartosc):
    """A value in the column form of dbf_narzedzie."""
    _, typ, _, dziesietne = pole
    if typ == "N":
        return f"{wartosc:.{dziesietne}f}"
    if typ == "D":
        return wartosc.strftime("%Y%m%d") if wartosc else ""
    if typ == "L":
        return "T" if wartosc else "F"
    return zakoduj(wartosc)


class Bledy:
    """Collects the faults a cross-check finds and reports them at the end."""

    def __init__(self):
        self.lista = []

    def sprawdz(self, warunek, opis):
        if not warunek:
            self.lista.append(opis)

    def zakoncz(self, nazwa):
        for b in self.lista:
            print("FAIL", b)
        print(f"{nazwa}:", "ok" if not self.lista else f"{len(self.lista)} faults")
        return 1 if self.lista else 0
