#!/usr/bin/env python3
"""Checks the calculation pass against an independent computation.

Generates random cases (all three lists, random and faulty concentrations, flows, carbon
masses and prices, both separators), computes the expected window texts here with Python's
decimal arithmetic, runs the pass through the driver given as argument and compares every
line. Exits non-zero on the first difference.

With "--stapel PROGRAM" the same cases go as two CSV tables (one per dialect) through the
batch program, whose JSON output must hold the same texts, except where the batch differs from
the window on purpose: an empty cell is 0 without a message, a flow that cannot be read gives
its message (naming the decimal point in a table that uses one) and no results instead of being
replaced by 100, and a negative carbon mass is named in the messages.
"""
import csv
import io
import json
import random
import re
import subprocess
import sys
from decimal import Decimal, ROUND_HALF_UP

LISTEN = {
    "L": ("Leichtflüchtige", "BTX und CKW", "[mg/m³]", [
        ("Benzol", 4.3045, 0.14613), ("Toluol", 5.9587, 0.15786), ("Xylol", 12.578, 0.08179),
        ("Vinylchlorid", 0.00654, 0.54609), ("Dichlormethan", 0.3376, 0.43735),
        ("cis 1,2 Dichlorethen", 0.5728, 0.4118), ("Trichlormethan", 0.59362, 0.42263),
        ("1,1,1 Trichlorethan", 3.17768, 0.23296), ("Tetrachlormethan", 1.7833, 0.35351),
        ("Trichlorethen", 4.584, 0.2443), ("Tetrachlorethen", 8.5076, 0.2231),
        ("MTBE", 0.82608, 0.47122)]),
    "C": ("Leichtflüchtige", "BTX und CKW", "[µg/l]", [
        ("Benzol", 0.08668, 0.4682), ("Toluol", 1.877, 0.234), ("Xylol", 1.04, 0.3128),
        ("Chlorbenzol", 0.0292, 0.8451), ("cis 1,2 Dichlorethen", 0.1682, 0.37863),
        ("Trichlormethan", 0.0089, 0.71), ("1,1,1 Trichlorethan", 0.021, 0.7),
        ("Trichlorethen", 0.16, 0.52), ("Tetrachlorethen", 0.36, 0.6), ("MTBE", 0.01162, 0.52272)]),
    "P": ("PAK und", "sonstige", "[µg/l]", [
        ("Naphthalin", 0.765, 0.408), ("Phenanthren", 1.125, 0.426), ("Acenaphthen", 1.464, 0.378),
        ("Phenol", 0.39, 0.34), ("Atrazin", 3.5, 0.255), ("Bentazon", 1.4, 0.27),
        ("Bromacil", 1.62, 0.32)]),
}


def lies_zahl(text, sep):
    m = re.fullmatch(r"[ \t]*([+-]?)(\d*)(?:" + re.escape(sep) + r"(\d*))?(?:[eE]([+-]?\d+))?[ \t]*", text)
    if not m or not (m.group(2) or m.group(3)):
        return None
    wert = float(f"{m.group(1)}{m.group(2) or '0'}.{m.group(3) or '0'}e{m.group(4) or '0'}")
    return None if wert in (float("inf"), float("-inf")) else wert


def lies_ganzzahl(text):
    if not re.fullmatch(r"[ \t]*[+-]?\d+", text):
        return None
    wert = int(text)
    return wert if -2**31 <= wert < 2**31 else None


def signifikant(wert, sep, n=2):
    d = Decimal(wert)
    if d == 0 or abs(d) < Decimal("1e-18"):
        return "0" + sep + "0" * n
    neg = d < 0
    d18 = Decimal(format(abs(d), ".17e"))                      # 18 digits, nearest
    exp = d18.adjusted()                                        # d18 = x.xxx × 10^exp
    gerundet = d18.quantize(Decimal(1).scaleb(exp - n + 1), rounding=ROUND_HALF_UP)
    e = gerundet.adjusted() + 1                                 # 0.D × 10^e
    z = max(n - e, 0)
    text = format(gerundet, f".{z}f").replace(".", sep)
    return ("-" if neg else "") + text


def ganzzahlig(wert):
    return str(int(wert))


def erwartung(liste, sep, flow_text, masse_text, preis, zellen):
    t1, t2, einheit, stoffe = LISTEN[liste]
    tabelle = [[t1, "Konzentration", "Fracht", "Beladung", "AK-Verbrauch"],
               [t2, einheit, "[kg/Tag]", "[Gew.-%]", "[kg/Tag]"]]
    for (name, _, _), zelle in zip(stoffe, zellen):
        tabelle.append([name, zelle, "", "", ""])
    tabelle.append(["Summen", "", "", "", ""])
    meldungen = []
    standzeit, kosten, beschriftung = "0", "0", "Standzeit bis zum Durchbruch bei einem AK-Inhalt von "
    flow = lies_zahl(flow_text, sep)
    if flow is None:
        # The nested pass computes the same table with flow 100; only its messages differ.
        meldungen.append("I:Bitte eine Zahl (mit Dezimalkomma) für den Volumenstrom eingeben")
        flow = 100.0
        innen = erwartung(liste, sep, "100", masse_text, preis, zellen)
        meldungen += innen[4]
        tabelle = [list(z) for z in innen[0]]
    masse = lies_ganzzahl(masse_text)
    if masse is None:
        meldungen.append("I:Bitte eine ganze Zahl im Feld Aktivkohleinhalt eingeben")
        for z in tabelle[2:]:
            z[2:] = ["", "", ""]
        return tabelle, "-", "-", beschriftung, meldungen
    sk = sf = sv = 0.0
    for i, (name, k, n) in enumerate(stoffe):
        z = tabelle[i + 2]
        z[2:] = ["", "", ""]
        c = lies_zahl(z[1], sep)
        if c is not None and abs(round(c)) < 2**63:
            c = float(round(c))
            z[1] = ganzzahlig(c)
        else:
            z[1], c = "0", 0.0
            meldungen.append(("I:Fehler in Konzentration von " + name)[:2 + 48])
        if c <= 0.9:
            z[1] = "0"
            continue
        bel = k * c ** n
        fracht = flow * 24 * c / 1000000
        if bel < 0.001:
            meldungen.append(("M:Beladung fast null bei " + name)[:2 + 43])
        verb = fracht / bel * 100
        z[2:] = [signifikant(fracht, sep), signifikant(bel, sep), signifikant(verb, sep)]
        sk += c; sf += fracht; sv += verb
    tabelle[-1][1:] = [ganzzahlig(sk), signifikant(sf, sep), "- - - - -", signifikant(sv, sep)]
    if sv > 0.0001:
        # A negative carbon mass gives no service life.
        standzeit = signifikant(Decimal(masse) / Decimal(sv), sep) if masse >= 0 else "-"
        kosten = signifikant(Decimal(sv) * 365 * Decimal(preis), sep) if preis is not None else "-"
    else:
        standzeit = kosten = "-"
    beschriftung += f"{masse} kg"
    return tabelle, standzeit, kosten, beschriftung, meldungen


def zufallszahl(rnd, sep):
    art = rnd.random()
    if art < 0.08:
        return rnd.choice(["", "abc", "1.2.3", "e5", "x", "1" + ("." if sep == "," else ",") + "5"])
    if art < 0.3:
        return "0"
    wert = round(rnd.uniform(-5, 5000), rnd.choice([0, 0, 1, 2]))
    return str(wert).replace(".", sep) if rnd.random() < 0.9 else f"{wert:g}".replace(".", sep)


def zufallsfaelle(rnd, anzahl):
    faelle = []
    for _ in range(anzahl):
        liste = rnd.choice("LCP")
        sep = rnd.choice([",", ",", "."])
        flow = rnd.choice(["100", "0", "", "abc"]) if rnd.random() < 0.1 else \
            str(round(rnd.uniform(0.5, 5000), rnd.choice([0, 1, 2]))).replace(".", sep)
        masse = rnd.choice(["80,5", "abc", "", "-80"]) if rnd.random() < 0.1 else str(rnd.randint(1, 20000))
        preis = None if rnd.random() < 0.1 else round(rnd.uniform(0.5, 9), 2)
        zellen = [zufallszahl(rnd, sep) for _ in LISTEN[liste][3]]
        faelle.append((liste, sep, flow, masse, preis, zellen))
    return faelle


def main():
    if len(sys.argv) > 2 and sys.argv[1] == "--stapel":
        return stapel_vergleich(sys.argv[2], int(sys.argv[3]) if len(sys.argv) > 3 else 20261216)
    rnd = random.Random(int(sys.argv[2]) if len(sys.argv) > 2 else 20261215)
    faelle = zufallsfaelle(rnd, 400)
    eingabe = "".join(f"{l}|{s}|{f}|{m}|{'-' if p is None else repr(p)}|{';'.join(z)}\n"
                      for l, s, f, m, p, z in faelle)
    ausgabe = subprocess.run([sys.argv[1]], input=eingabe, capture_output=True, text=True, check=True).stdout
    bloecke = ausgabe.split("===\n")
    fehler = 0
    for fall, block in zip(faelle, bloecke):
        tabelle, standzeit, kosten, beschriftung, meldungen = erwartung(*fall)
        erwartet = ["\t".join(z) for z in tabelle] + [standzeit, kosten, beschriftung] + meldungen
        if block.splitlines() != erwartet:
            fehler += 1
            if fehler <= 3:
                print("Fall:", fall)
                for a, b in zip(erwartet, block.splitlines()):
                    if a != b:
                        print("  erwartet:", repr(a), "\n  erhalten:", repr(b))
    print(f"{len(faelle) - fehler} passed, {fehler} failed")
    return 1 if fehler else 0


STAPEL_MEDIUM = {"L": ("Luft", ""), "C": ("Wasser", "CKW + BTX"), "P": ("Wasser", "PAK + sonst.")}


def stapel_erwartung(liste, sep, flow, masse, preis_text, zellen):
    zellen = ["0" if z.strip() == "" else z for z in zellen]
    meldungen = []
    preis = None
    if preis_text.strip():
        preis = lies_zahl(preis_text, sep)
        if preis is None:
            meldungen.append("Fehler beim Erkennen der Zahl des Aktivkohlepreises")
    # After the pass's messages the batch names a negative carbon mass.
    masse_wert = lies_ganzzahl(masse)
    negativ = ["AK-Inhalt negativ: keine Standzeit"] if masse_wert is not None and masse_wert < 0 else []
    if lies_zahl(flow, sep) is None:
        tabelle, _, _, _, innen = erwartung(liste, sep, "100", masse, preis, zellen)
        trenner = "Dezimalkomma" if sep == "," else "Dezimalpunkt"
        meldungen += [f"Bitte eine Zahl (mit {trenner}) für den Volumenstrom eingeben"]
        meldungen += [m[2:] for m in innen]
        for z in tabelle[2:]:
            z[2:] = ["", "", ""]
        tabelle[-1][1] = ""
        return tabelle, "-", "-", meldungen + negativ
    tabelle, standzeit, kosten, _, innen = erwartung(liste, sep, flow, masse, preis, zellen)
    return tabelle, standzeit, kosten, meldungen + [m[2:] for m in innen] + negativ


def stapel_vergleich(programm, saat):
    rnd = random.Random(saat)
    faelle = zufallsfaelle(rnd, 600)
    stoffe = []
    for _, _, _, liste in LISTEN.values():
        stoffe += [name for name, _, _ in liste if name not in stoffe]
    fehler = 0
    for sep, trenner, zeilenende in ((",", ";", "\r\n"), (".", ",", "\n")):
        auswahl = []
        for liste, s, flow, masse, preis, zellen in faelle:
            if s != sep:
                continue
            art = rnd.random()
            preis_text = "" if preis is None else (
                "zwei" if art < 0.05 else str(preis).replace(".", sep))
            auswahl.append((liste, sep, flow, masse, preis_text, zellen))
        text = io.StringIO()
        schreiber = csv.writer(text, delimiter=trenner, lineterminator=zeilenende)
        schreiber.writerow(["Name", "Medium", "Liste", "Volumenstrom", "AK-Inhalt", "Preis"] + stoffe)
        for nummer, (liste, _, flow, masse, preis_text, zellen) in enumerate(auswahl):
            namen = [name for name, _, _ in LISTEN[liste][3]]
            werte = dict(zip(namen, zellen))
            # A foreign column holds nothing or a zero, which is no measurement.
            zeile = [werte.get(n, rnd.choice(["", "0"])) for n in stoffe]
            schreiber.writerow([f"Fall {nummer}", *STAPEL_MEDIUM[liste], flow, masse, preis_text] + zeile)
        eingabe = ("\ufeff" if sep == "," else "") + text.getvalue()
        lauf = subprocess.run([programm, "--format", "json"], input=eingabe.encode("utf-8"),
                              capture_output=True)
        if lauf.returncode not in (0, 2):
            print("Rückgabewert", lauf.returncode, lauf.stderr.decode())
            return 1
        ergebnisse = json.loads(lauf.stdout.decode("utf-8"))
        if len(ergebnisse) != len(auswahl):
            print(f"{len(ergebnisse)} Ergebnisse für {len(auswahl)} Fälle")
            return 1
        for fall, objekt in zip(auswahl, ergebnisse):
            tabelle, standzeit, kosten, meldungen = stapel_erwartung(*fall)
            erwartet = [z[:5] for z in tabelle[2:-1]] + [tabelle[-1][1:3] + [tabelle[-1][4]], [standzeit, kosten], meldungen]
            erhalten = [[r["stoff"]] + [r[k]["text"] for k in ("konzentration", "fracht", "beladung", "ak_verbrauch")]
                        for r in objekt["stoffe"]]
            summen = objekt["summen"]
            erhalten += [[summen[k]["text"] for k in ("konzentration", "fracht", "ak_verbrauch")],
                         [objekt["standzeit_tage"]["text"], objekt["kosten_euro_jahr"]["text"]],
                         objekt["meldungen"]]
            if erhalten != erwartet:
                fehler += 1
                if fehler <= 3:
                    print("Fall:", fall)
                    for a, b in zip(erwartet, erhalten):
                        if a != b:
                            print("  erwartet:", a, "\n  erhalten:", b)
    print(f"{len(faelle) - fehler} passed, {fehler} failed")
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main())
