#!/usr/bin/env python3
"""Scores three made-up students on the questionnaires of the Spanish edition.

Reads the questionnaire sources under data/es/ directly (cuestionarios/*.txt,
cuestionarios/grupos.tsv, areas.txt and fp/grado-medio.txt), applies the
program's scoring rules and prints, for a science-minded, an arts-minded and a
hands-on student:

- higher-studies questionnaire (CUALIDAD, INTERES, datgruB blocks 1 and 2):
  the mark of every area for each list (with the implied ticks of the graded
  quality rows), their average and the three best areas;
- ESO questionnaire (CUESTION, ITINERAR, datgruB block 3): the study-habits
  grade, the weak study-habit groups, the six best areas by total score, the
  two best by interest only and the recommended studies;
- FP Grado Medio questionnaire (CUESGM): the activities listed for the chosen
  areas, the families and titles their codes mark, and those titles ranked by
  how many ticked activities point to them.

Each student answers by keywords of the statement texts, never by the group
tables, so the run shows whether the texts and the groups agree. The script
ends with status 1 when a student's first area or family is not the expected
one. Standard library only; run it from anywhere:

    python3 tools/scoring/profiles.py
"""
from __future__ import annotations

import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SRC = ROOT / "data" / "es"
Q = SRC / "cuestionarios"

# Interface text placed before the second recommended study (textos line 123).
# It is not part of these sources; this stands in for it.
SECOND_STUDY_LINK = "o también"


# --------------------------------------------------------------------------
# Sources


def line_file(path: Path, width: int) -> list[str]:
    """Shipped lines of a plain line file, each padded with blanks to width."""
    out = []
    for raw in path.read_text(encoding="utf-8").split("\n"):
        if raw.startswith("#") or raw.strip() == "":
            continue
        text = "" if raw == "~" else raw.rstrip(" ")
        out.append((text + " " * width)[:width])
    return out


def groups(path: Path) -> dict[tuple[int, int], list[int]]:
    table = {}
    for raw in path.read_text(encoding="utf-8").split("\n"):
        if raw.startswith("#") or raw.strip() == "":
            continue
        block, group, numbers = raw.split("\t")
        table[int(block), int(group)] = [int(n) for n in numbers.split(" ")]
    return table


def gm_catalogue(path: Path) -> list[tuple[str, list[str]]]:
    """Families of FP2 in header order (family f = f-th header), with titles."""
    families: list[tuple[str, list[str]]] = []
    for raw in path.read_text(encoding="utf-8").split("\n"):
        if raw.startswith("#") or ":" not in raw:
            continue
        key, _, value = raw.partition(":")
        value = value.strip()
        if key == "family":
            families.append(("", []))
        elif key == "header":
            families[-1] = (value.lstrip("|"), families[-1][1])
        elif key == "title":
            families[-1][1].append(value)
    return families


QUALITIES = line_file(Q / "cualidad.txt", 60)
INTERESTS = line_file(Q / "interes.txt", 60)
QUESTIONS = line_file(Q / "cuestion.txt", 50)
ITINERARY = line_file(SRC / "areas.txt", 54) + line_file(Q / "itinerar-eso.txt", 54)
GM_LINES = line_file(Q / "cuesgm.txt", 75)
WEIGHTS = groups(Q / "grupos.tsv")
FAMILIES = gm_catalogue(SRC / "fp" / "grado-medio.txt")
AREA_NAMES = [ITINERARY[a - 1].rstrip() for a in range(1, 14)]


def it(n: int) -> str:
    """ITINERAR line n (1-based), padded to 54."""
    return ITINERARY[n - 1] if n <= len(ITINERARY) else " " * 54


def mark(value: float) -> str:
    return f"{value:4.1f}"


def ranked(values: dict[int, float]) -> list[int]:
    """Areas best first; equal values keep area order (the program's bubble sort)."""
    return sorted(values, key=lambda a: (-values[a], a))


def matches(text: str, words: list[str]) -> bool:
    low = text.lower()
    return any(w.lower() in low for w in words)


# --------------------------------------------------------------------------
# Higher-studies questionnaire


IMPLIED = {2: (0, 1), 1: (0,), 5: (3, 4), 4: (3,)}  # 0-based rows of CUALIDAD


def higher_marks(ticked: set[int], block: int) -> dict[int, float]:
    marks = {}
    for area in range(1, 13):
        record = WEIGHTS[block, area]
        hits = sum(record.count(s) for s in sorted(ticked))
        marks[area] = (0.01 + hits) * 10 / len(record)
    return marks


def higher(profile: dict) -> tuple[int, list[str]]:
    rows = set()
    for row, text in enumerate(QUALITIES):
        if matches(text, profile["qualities"]):
            rows.add(row)
            rows.update(IMPLIED.get(row, ()))
    qualities = {r + 1 for r in rows}
    interests = {i + 1 for i, t in enumerate(INTERESTS) if matches(t, profile["interests"])}
    q = higher_marks(qualities, 1)
    i = higher_marks(interests, 2)
    avg = {a: (q[a] + i[a]) / 2 for a in q}
    order = ranked(avg)
    out = [f"  ticks: {len(qualities)} qualities, {len(interests)} interests"]
    for pos, a in enumerate(order[:3], 1):
        out.append(f"  {pos}. {AREA_NAMES[a - 1]:<45}{mark(avg[a])}   (qualities {mark(q[a])}, interests {mark(i[a])})")
    return order[0], out


# --------------------------------------------------------------------------
# ESO questionnaire

MAX_SCORE = {2: 3, 3: 5, 4: 7, 5: 10, 8: 20, 9: 30}
LEVELS = {2: (0, 1, 2, 3, 0), 3: (0, 1, 3, 5, 0), 4: (0, 2, 5, 7, 0), 5: (0, 4, 7, 10, 0),
          8: (0, 5, 10, 15, 20), 9: (0, 8, 16, 23, 30)}
LAST_VALUE = {2: 2, 3: 4, 4: 4, 5: 5}


def weight_class(n: int) -> int:
    c = QUESTIONS[n - 1][0]
    return int(c) if c.isdigit() else 0


def answer_type(n: int) -> int:
    c = QUESTIONS[n - 1][1]
    return int(c) if c.isdigit() else 0


def answer_score(value: int, cls: int, typ: int) -> float:
    if value == 0 or cls not in MAX_SCORE:
        return 0.0
    if typ == 2:
        return float(MAX_SCORE[cls]) if value == 2 else 0.0
    return float(LEVELS[cls][value - 1]) if 1 <= value <= 5 else 0.0


def max_score(cls: int) -> float:
    return float(MAX_SCORE.get(cls, 7))


def eso_answers(profile: dict) -> dict[int, int]:
    answers = {}
    for n in range(1, len(QUESTIONS) + 1):
        typ, text = answer_type(n), QUESTIONS[n - 1][2:]
        if n <= 35:
            level = 4 if matches(text, profile["good_habits"]) else profile["habit_level"]
            answers[n] = (2 if level >= 3 else 1) if typ == 2 else min(level, LAST_VALUE[typ])
        else:
            answers[n] = LAST_VALUE[typ] if matches(text, profile["likes"]) else 2
    return answers


def study(area: int) -> str:
    t = lambda n: it(n)[:35].rstrip()
    return {1: t(27) + " o " + t(26), 2: t(22), 3: t(26), 4: t(27), 10: t(24) + " o " + t(23)}.get(
        area, t(24) if area in (5, 6, 7) else t(23) if area in (8, 9) else t(25))


def eso(profile: dict) -> tuple[int, list[str]]:
    answers = eso_answers(profile)
    score = {n: answer_score(v, weight_class(n), answer_type(n)) for n, v in answers.items()}
    points = sum(score[n] for n in range(1, 36))
    grade = 10 * points / (0.01 + sum(max_score(weight_class(n)) for n in range(1, 36)))
    E, F = {}, {}
    for g in range(1, 21):
        a, b, c, d = 0.0, 0.05, 0.0, 0.05
        for q in WEIGHTS.get((3, g), []):
            s = score.get(q, 0.0)
            m = max_score(weight_class(q)) if q <= len(QUESTIONS) else 7.0
            a, b = a + s, b + m
            if q > 35:
                c, d = c + s, d + m
        E[g], F[g] = 10 * a / b, 10 * c / d
    by_total = ranked({a: E[a] for a in range(1, 14)})
    by_interest = ranked({a: F[a] for a in range(1, 14)})
    best_f_line = it(by_interest[0])[:45]
    second_area = [a for a in range(1, 14) if it(a)[:20] == best_f_line[:20]][-1]
    first, second = study(by_total[0]), study(second_area)
    if by_total[0] in (1, 10) or first in second or second in first:
        second = ""
    else:
        second = SECOND_STUDY_LINK + " " + second
    weak = [g for g in range(14, 20) if E[g] < 6]
    out = [f"  study-habits grade {grade:4.1f}; weak habit groups: {weak or 'none'}"]
    for pos, a in enumerate(by_total[:6], 1):
        out.append(f"  {pos}. {it(a)[:45]}{mark(E[a])}")
    out.append("  best by interest: " + ", ".join(f"{AREA_NAMES[a - 1]} {mark(F[a]).strip()}" for a in by_interest[:2]))
    out.append(f"  recommended: {first}" + (f" / {second}" if second else ""))
    return by_total[0], out


# --------------------------------------------------------------------------
# FP Grado Medio questionnaire


def family_number(ch: str) -> int:
    return int(ch) if ch in "123456789" else ord(ch) - ord("A") + 10


def gm(profile: dict) -> tuple[str, list[str]]:
    areas, activities = GM_LINES[:11], GM_LINES[11:]
    rows = [r for r in range(1, 11) if matches(areas[r - 1], profile["gm_areas"])]
    chosen = [r % 10 for r in rows]
    listed = [a for a in activities
              if int(a[2]) in chosen or (int(a[3]) != 0 and int(a[3]) in chosen)]
    ticked = [a for a in listed if matches(a[4:74], profile["gm_activities"])]
    count: dict[tuple[int, int], int] = {}
    for a in ticked:
        f = family_number(a[0])
        titles = FAMILIES[f - 1][1]
        picks = (range(1, len(titles) + 1) if a[1] == "T" else (1, 2) if a[1] == "Z" else (int(a[1]),))
        for n in picks:
            count[f, n] = count.get((f, n), 0) + 1
    out = [f"  areas: {', '.join(areas[r - 1].rstrip() for r in rows)}",
           f"  {len(listed)} activities listed, {len(ticked)} ticked; result list:"]
    for f in sorted({f for f, _ in count}):
        out.append(f"   - {FAMILIES[f - 1][0]}: " + "; ".join(
            FAMILIES[f - 1][1][n - 1] for (ff, n) in sorted(count) if ff == f))
    best = sorted(count, key=lambda k: (-count[k], k))
    out.append("  titles with most ticked activities: " + "; ".join(
        f"{FAMILIES[f - 1][1][n - 1]} ({count[f, n]})" for f, n in best[:3]))
    fam_total: dict[int, int] = {}
    for (f, _), c in count.items():
        fam_total[f] = fam_total.get(f, 0) + c
    top_family = FAMILIES[sorted(fam_total, key=lambda f: (-fam_total[f], f))[0] - 1][0]
    return top_family, out


# --------------------------------------------------------------------------
# The three students

PROFILES = [
    {
        "name": "science-minded student",
        "qualities": ["se me dan muy bien", "curioso", "Razono", "repetir una prueba", "naturaleza",
                      "horas de estudio", "sangre fría"],
        "interests": ["experimentos", "células", "universo", "matemáticas y de física", "volcanes",
                      "renovables", "vacunas", "cuerpo humano", "animales"],
        "habit_level": 4, "good_habits": [],
        "likes": ["laboratorio", "seres vivos", "universo", "Matemáticas", "vacuna", "volcanes",
                  "cuerpo humano", "animales", "renovables"],
        "gm_areas": ["laboratorio"],
        "gm_activities": ["laboratorio", "Analizar", "calidad"],
        "expect": {"higher": 1, "eso": 1, "gm": {"Química", "Sanidad"}},
    },
    {
        "name": "arts-minded student",
        "qualities": ["imaginación", "Dibujo", "sentido del ritmo", "con el cuerpo", "belleza",
                      "Hablo y escribo con soltura"],
        "interests": ["pintar", "instrumento", "teatro", "diseñar ropa", "fotografías", "museos",
                      "arte de otras", "bailar"],
        "habit_level": 3, "good_habits": ["presentación", "Lees libros"],
        "likes": ["pintar", "instrumento", "teatro", "diseñar ropa", "fotos", "museos", "arte",
                  "bailar", "novelas"],
        "gm_areas": ["Arte y diseño", "Peluquería"],
        "gm_activities": ["ropa", "joyas", "Decorar", "fotografías", "caracterizar", "Maquillar"],
        "expect": {"higher": 2, "eso": 2,
                   "gm": {"Imagen Personal", "Textil, Confección y Piel", "Artes Gráficas",
                          "Imagen y Sonido", "Vidrio y Cerámica"}},
    },
    {
        "name": "hands-on student",
        "qualities": ["hábil con las manos", "cómo funcionan máquinas", "soluciones prácticas",
                      "en el espacio", "Practico deporte", "forma física", "no se me dan mal"],
        "interests": ["máquinas o robots", "aparatos electrónicos", "motores", "renovables",
                      "proyectar edificios", "deporte todos los días", "rutas por la montaña"],
        "habit_level": 2, "good_habits": ["Tecnología", "deporte"],
        "likes": ["arreglar", "madera", "coches", "circuitos", "motores", "instalaciones eléctricas",
                  "construcción", "campo", "cocinar", "máquinas o robots"],
        "gm_areas": ["Máquinas", "Vehículos", "Construcción"],
        "gm_activities": ["Reparar", "motor", "Soldar", "piezas de metal", "muebles", "excavadoras"],
        "expect": {"higher": 4, "eso": 13,
                   "gm": {"Transporte y Mantenimiento de Vehículos", "Fabricación Mecánica"}},
    },
]


def main() -> int:
    failures = []
    for title, run in (("Higher-studies questionnaire", higher), ("ESO questionnaire (4º)", eso),
                       ("FP Grado Medio questionnaire", gm)):
        print(f"== {title} ==")
        key = {higher: "higher", eso: "eso", gm: "gm"}[run]
        for p in PROFILES:
            first, lines = run(p)
            want = p["expect"][key]
            ok = first in want if isinstance(want, set) else first == want
            shown = first if isinstance(first, str) else AREA_NAMES[first - 1]
            print(f"{p['name']}: first = {shown}  [{'as expected' if ok else 'NOT AS EXPECTED'}]")
            print("\n".join(lines))
            if not ok:
                failures.append(f"{title}, {p['name']}")
        print()
    if failures:
        print("Unexpected first place: " + "; ".join(failures))
        return 1
    print("Every student ranks the expected area or family first.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
