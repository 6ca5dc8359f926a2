#!/usr/bin/env python3
"""Scores made-up students on the questionnaires of the Spanish edition.

Reads the questionnaire sources under data/es/ directly (cuestionarios/*.txt,
cuestionarios/grupos.tsv, areas.txt, textos.tsv and fp/grado-medio.txt),
applies the program's scoring rules and prints, for each student:

- higher-studies questionnaire (CUALIDAD, INTERES, datgruB blocks 1 and 2):
  the mark of every area for each list (with the implied ticks of the graded
  quality rows), their average and the three best areas;
- ESO questionnaire (CUESTION, ITINERAR, datgruB block 3): the verdict of the
  35-question study-habits check, then the complete results as the result
  list shows them: the grade and its verdict, the recommended studies, the
  six best areas by total score, the two best by interest only and the advice
  for every weak study-habit group (--full prints the whole list);
- FP Grado Medio questionnaire (CUESGM): the chosen areas, the activities
  ticked among those listed, and the result list of families and titles the
  activities' codes mark. Before the students, every activity's code is
  checked against the "# -> title" comment above it.

Each student answers by keywords of the statement texts, never by the group
tables, so the run shows whether the texts and the groups agree, and each
carries what a counsellor would expect of such a student (first area or top
two, recommended study, weak habit groups; for Grado Medio the titles that
must appear and the families the result may hold). The script ends with
status 1 when an expectation fails. Standard library only; run it from
anywhere:

    python3 tools/scoring/profiles.py [--full]
"""
from __future__ import annotations

import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SRC = ROOT / "data" / "es"
Q = SRC / "cuestionarios"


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


def interface_texts(path: Path) -> dict[int, str]:
    texts = {}
    for raw in path.read_text(encoding="utf-8").split("\n"):
        if raw.startswith("#") or "\t" not in raw:
            continue
        number, _, text = raw.partition("\t")
        texts[int(number)] = text.rstrip()
    return texts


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
UI = interface_texts(SRC / "textos.tsv")
FAMILIES = gm_catalogue(SRC / "fp" / "grado-medio.txt")
AREA_NAMES = [ITINERARY[a - 1].rstrip() for a in range(1, 14)]


def it(n: int) -> str:
    """ITINERAR line n (1-based), padded to 54."""
    return ITINERARY[n - 1] if n <= len(ITINERARY) else " " * 54


def ui(n: int) -> str:
    """Interface text line n (empty when the catalogue leaves it empty)."""
    return UI.get(n, "")


def mark(value: float) -> str:
    return f"{value:4.1f}"


def ranked(values: dict[int, float]) -> list[int]:
    """Areas best first; equal values keep area order."""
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


def higher(profile: dict) -> tuple[list[str], list[str]]:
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
    fails = [] if order[0] == profile["expect"] else [f"first area is {AREA_NAMES[order[0] - 1]}"]
    return out, fails


# --------------------------------------------------------------------------
# ESO questionnaire (CUESTION, datgruB block 3, ITINERAR, textos)

CHECK_LENGTH = 35  # the study-habits check asks questions 1..35
AREA_COUNT = 13
GROUP_COUNT = 20
HABIT_GROUPS = range(14, 20)
UNDERSCORES = "_" * 56

# weight class -> (MaxScore, points of values 1..5 for the types other than 2)
SCORE_TABLE = {2: (3, (0, 1, 2, 3, 0)), 3: (5, (0, 1, 3, 5, 0)), 4: (7, (0, 2, 5, 7, 0)),
               5: (10, (0, 4, 7, 10, 0)), 8: (20, (0, 5, 10, 15, 20)), 9: (30, (0, 8, 16, 23, 30))}
LAST_VALUE = {2: 2, 3: 4, 4: 4, 5: 5}  # answer type -> its highest value


def digit(ch: str) -> int:
    return int(ch) if ch.isdigit() else 0


def weight_class(n: int) -> int:
    """Column 1 of question n; 0 (scores nothing, counts 7) beyond the file."""
    return digit(QUESTIONS[n - 1][0]) if 1 <= n <= len(QUESTIONS) else 0


def answer_type(n: int) -> int:
    return digit(QUESTIONS[n - 1][1]) if 1 <= n <= len(QUESTIONS) else 0


def answer_score(value: int, cls: int, typ: int) -> float:
    if value == 0 or cls not in SCORE_TABLE:
        return 0.0
    top, levels = SCORE_TABLE[cls]
    if typ == 2:
        return float(top) if value == 2 else 0.0
    return float(levels[value - 1]) if 1 <= value <= 5 else 0.0


def max_score(cls: int) -> float:
    return float(SCORE_TABLE[cls][0]) if cls in SCORE_TABLE else 7.0


def grade_text(value: float) -> str:
    return f"{value:4.1f}"


def bubble_order(values: dict[int, float]) -> list[int]:
    """Positions 1..13 sorted best first by the program's bubble sort: pass
    p = 1..12, d from 13 down to p+1, swap d-1 and d when value(d-1) < value(d)."""
    order = list(range(1, AREA_COUNT + 1))
    for p in range(1, AREA_COUNT):
        for d in range(AREA_COUNT, p, -1):
            if values[order[d - 2]] < values[order[d - 1]]:
                order[d - 2], order[d - 1] = order[d - 1], order[d - 2]
    return order


def field35(n: int) -> str:
    """ITINERAR line n as the 35-character recommendation text. It keeps its
    blanks: a single study only counts as inside a joined one ("... o ...")
    when the blanks fit there too, as in the program."""
    return it(n)[:35]


def study_recommendation(area: int) -> str:
    if area == 1:
        return field35(27).rstrip() + " o " + field35(26)
    if area == 10:
        return field35(24).rstrip() + " o " + field35(23)
    line = {2: 22, 3: 26, 4: 27, 5: 24, 6: 24, 7: 24, 8: 23, 9: 23}.get(area, 25)
    return field35(line)


def eso_answers(profile: dict) -> dict[int, int]:
    """The grid values a student of this kind gives: study habits 1..35 at the
    profile's level (1 = never .. 4 = always) with its good and poor habits
    at the ends; interests at level 2 ("muy poco") unless liked (5) or
    rather liked (4) by a keyword of the question's text."""
    answers = {}
    for n in range(1, len(QUESTIONS) + 1):
        typ, text = answer_type(n), QUESTIONS[n - 1][2:]
        if n <= CHECK_LENGTH:
            level = profile["habits"]
            if matches(text, profile.get("good", [])):
                level = 4
            elif matches(text, profile.get("poor", [])):
                level = 1
            answers[n] = (2 if level >= 3 else 1) if typ == 2 else min(level, LAST_VALUE.get(typ, 1))
        else:
            level = 5 if matches(text, profile["likes"]) else 4 if matches(text, profile.get("some", [])) else 2
            if typ == 2:
                answers[n] = 2 if level >= 4 else 1
            elif typ in (3, 4):
                answers[n] = level - 1
            else:
                answers[n] = min(level, LAST_VALUE.get(typ, 1))
    return answers


def scores(answers: dict[int, int], rows: int) -> dict[int, float]:
    """score(i) of every question; rows beyond the run score 0."""
    return {n: answer_score(v, weight_class(n), answer_type(n)) if n <= rows else 0.0
            for n, v in answers.items()}


def grade_of(score: dict[int, float]) -> float:
    points = sum(score.get(n, 0.0) for n in range(1, CHECK_LENGTH + 1))
    maximum = 0.01 + sum(max_score(weight_class(n)) for n in range(1, CHECK_LENGTH + 1))
    return 10 * points / maximum


def eso_check(answers: dict[int, int], borderline_pending: bool = True) -> dict:
    """The 35-question study-habits check: grade, weak flag, the 13 lines."""
    score = scores(answers, CHECK_LENGTH)
    grade = grade_of(score)
    weak = False
    for g in HABIT_GROUPS:
        members = [q for q in WEIGHTS.get((3, g), []) if q <= CHECK_LENGTH]
        p = sum(score.get(q, 0.0) for q in members)
        m = sum(max_score(weight_class(q)) for q in members)
        if m and 10 * p / m < 6:  # the edition check requires a question among 1..35 in each
            weak = True
            break
    lines = [""] * 14
    lines[1] = " " * 7 + it(21).rstrip()
    lines[3] = ui(124)
    lines[12] = "   " + ui(125)
    if grade > 6:
        lines[4], lines[5], lines[13] = ui(142), ui(143), ui(201)
    elif grade >= 5:
        lines[4], lines[5], lines[13] = ui(144), ui(145) if weak else "", ui(201)
    elif grade >= 4.4 and borderline_pending:
        lines[4:8] = [ui(146), ui(147), ui(148), ui(149)]
        lines[12] = lines[13] = ""
    else:
        lines[4], lines[5], lines[13] = ui(150), ui(151), ui(202)
    return {"grade": grade, "weak": weak, "continue": grade >= 5, "lines": lines[1:]}


def eso_results(answers: dict[int, int]) -> dict:
    """The complete questionnaire's results, as the result list shows them."""
    score = scores(answers, len(QUESTIONS))
    grade = grade_of(score)
    E, F = {}, {}
    for g in range(1, GROUP_COUNT + 1):
        a, b, c, d = 0.0, 0.05, 0.0, 0.05
        for q in WEIGHTS.get((3, g), []):
            s, m = score.get(q, 0.0), max_score(weight_class(q))
            a, b = a + s, b + m
            if q > CHECK_LENGTH:
                c, d = c + s, d + m
        E[g], F[g] = 10 * a / b, 10 * c / d
    e_order = bubble_order(E)
    f_order = bubble_order(F)
    e_lines = [it(a)[:45] + grade_text(E[a]) for a in e_order]
    f_lines = [it(a)[:45] + grade_text(F[a]) for a in f_order]
    first_area = e_order[0]
    second_area = [a for a in range(1, AREA_COUNT + 1) if it(a)[:20] == f_lines[0][:20]][-1]
    first, second = study_recommendation(first_area), study_recommendation(second_area)
    if first_area in (1, 10) or first in second or second in first:
        second = ""
    else:
        second = ui(123) + " " + second
    weak = [g for g in HABIT_GROUPS if E[g] < 6]
    advice_lines = {14: (35, 36), 15: (37, 39), 16: (40, 41), 17: (42, 43), 18: (44, 45), 19: (46, 47)}
    lines = [" " * 7 + it(21).rstrip(), "", ui(124),
             ui(142) if grade >= 5 else ui(146), ui(143) if grade >= 5 else ui(147),
             ui(152) + " " + grade_text(grade), UNDERSCORES, "", ui(153),
             " " * 6 + first, " " * 6 + second, UNDERSCORES, "",
             " " * 8 + it(30).rstrip(), it(33).rstrip() + " " * 9 + it(32).rstrip(), "  " + ui(240),
             *e_lines[:6], "", "  Y los que más te gustan son:", *f_lines[:2], UNDERSCORES, "",
             it(34).rstrip(), ""]
    advice_at = len(lines) + 1
    for g in weak:
        lo, hi = advice_lines[g]
        lines += [it(n).rstrip() for n in range(lo, hi + 1)]
    if not weak:
        lines += [it(48).rstrip(), it(49).rstrip()]
    advice_end = len(lines)
    lines += ["", it(50).rstrip(), "", it(51).rstrip(), it(52).rstrip()]
    lines = [line[:60].rstrip() for line in lines]
    return {"grade": grade, "E": E, "F": F, "order": e_order, "f_order": f_order,
            "first_area": first_area, "second_area": second_area,
            "first": first.rstrip(), "second": second.rstrip(), "weak": weak,
            "lines": lines, "advice": lines[advice_at - 1:advice_end]}


ANSWER_LABELS = {2: range(140, 142), 3: range(136, 140), 4: range(132, 136), 5: range(127, 132)}


def answer_scales() -> list[str]:
    """The labels a student sees on each kind of question."""
    out = []
    for typ, lines in ANSWER_LABELS.items():
        asked = [n for n in range(1, len(QUESTIONS) + 1) if answer_type(n) == typ]
        if asked:
            runs, start = [], asked[0]
            for a, b in zip(asked, asked[1:] + [None]):
                if b != a + 1:
                    runs.append(f"{start}-{a}" if a != start else f"{a}")
                    start = b
            out.append(f"  type {typ} ({len(asked)} questions: {', '.join(runs)}): "
                       + " / ".join(ui(n)[:12] for n in lines))
    return out


def eso(profile: dict, full: bool) -> tuple[list[str], list[str]]:
    """The student's check and complete results; the failed expectations."""
    answers = eso_answers(profile)
    check = eso_check(answers)
    res = eso_results(answers)
    out = [f"  check: grade {grade_text(check['grade']).strip()}, "
           + ("continues to the interest questions" if check["continue"] else "goes on to FP Grado Medio")
           + (", some habit group below 6" if check["weak"] else "")]
    out += ["    | " + line for line in check["lines"][2:7] if line]
    out.append("  complete results:")
    if full:
        out += ["    | " + line for line in res["lines"]]
    else:
        shown = res["lines"]
        out += ["    | " + line for line in shown[3:6]]
        out += ["    | " + line for line in shown[8:11] if line.strip()]
        out += ["    | " + line for line in shown[16:22] + shown[23:26]]
        out += ["    | " + line for line in res["advice"]]
    interests = [QUESTIONS[n - 1][2:] for n in range(CHECK_LENGTH + 1, len(QUESTIONS) + 1)]
    habits = [QUESTIONS[n - 1][2:] for n in range(1, CHECK_LENGTH + 1)]
    fails = [f"the keyword \"{k}\" matches no interest question"
             for k in profile["likes"] + profile.get("some", []) if not any(matches(t, [k]) for t in interests)]
    fails += [f"the keyword \"{k}\" matches no study-habit question"
              for k in profile.get("good", []) + profile.get("poor", []) if not any(matches(t, [k]) for t in habits)]
    exp = profile["expect"]
    top = res["order"]
    if "first" in exp and top[0] not in exp["first"]:
        fails.append(f"first area is {AREA_NAMES[top[0] - 1]}, expected one of "
                     + ", ".join(AREA_NAMES[a - 1] for a in exp["first"]))
    for a in exp.get("top2", ()):
        if a not in top[:2]:
            fails.append(f"{AREA_NAMES[a - 1]} is not in the top two")
    if "study" in exp and exp["study"] not in res["first"]:
        fails.append(f"the first recommended study is not \"{exp['study']}\"")
    if exp.get("second", "") not in res["second"] or bool(exp.get("second")) != bool(res["second"]):
        fails.append(f"the second recommended study is \"{res['second']}\", expected \"{exp.get('second', '')}\"")
    want = exp.get("weak")
    if want == "some" and not res["weak"]:
        fails.append("weak habits but no advice")
    elif isinstance(want, list) and sorted(want) != res["weak"]:
        fails.append(f"weak habit groups {res['weak'] or 'none'}, expected {want or 'none'}")
    if "continue" in exp and exp["continue"] != check["continue"]:
        fails.append("the check " + ("lets" if check["continue"] else "does not let") + " the student continue")
    return out, fails


# --------------------------------------------------------------------------
# FP Grado Medio questionnaire (CUESGM, FP2)

GM_AREAS, GM_ACTIVITIES = GM_LINES[:11], GM_LINES[11:]


def family_number(ch: str) -> int:
    if ch in "123456789":
        return int(ch)
    if "A" <= ch <= "U":
        return ord(ch) - ord("A") + 10
    raise ValueError(f"title code family {ch!r} breaks the code rule")


def code_titles(code: str) -> tuple[int, list[int]]:
    """Family number and title numbers (1-based, in the family) a code marks."""
    f = family_number(code[0])
    if f > len(FAMILIES):
        raise ValueError(f"title code {code!r}: FP2 has no family {f}")
    count = len(FAMILIES[f - 1][1])
    if code[1] == "T":
        if count > 10:
            raise ValueError(f"title code {code!r}: T on a family of {count} titles")
        return f, list(range(1, count + 1))
    if code[1] == "Z":
        picks = [1, 2]
    elif code[1] in "123456789":
        picks = [int(code[1])]
    else:
        raise ValueError(f"title code {code!r} breaks the code rule")
    if max(picks) > count:
        raise ValueError(f"title code {code!r}: family {f} has {count} titles")
    return f, picks


def gm_code_comments() -> list[str]:
    """Each activity's "# -> title | title" comment against what its code marks."""
    problems, named = [], None
    lines = (Q / "cuesgm.txt").read_text(encoding="utf-8").split("\n")
    activity = 0
    area_lines = 0
    for raw in lines:
        if raw.startswith("# -> "):
            named = [t.strip() for t in raw[5:].split("|")]
            continue
        if raw.startswith("#") or raw.strip() == "":
            continue
        if area_lines < 11:
            area_lines += 1
            continue
        activity += 1
        try:
            f, picks = code_titles(raw[:2])
            marked = [FAMILIES[f - 1][1][n - 1] for n in picks]
        except ValueError as e:
            problems.append(f"activity {activity}: {e}")
            continue
        if named is not None and named != marked:
            problems.append(f"activity {activity} \"{raw[5:].strip()}\": code {raw[:2]} marks {marked}, "
                            f"its comment names {named}")
        named = None
    return problems


def gm(profile: dict) -> tuple[list[str], list[str]]:
    rows = [r for r in range(1, 11) if matches(GM_AREAS[r - 1], profile["areas"])]
    chosen = [r % 10 for r in rows]
    listed = [a for a in GM_ACTIVITIES
              if digit(a[2]) in chosen or (digit(a[3]) != 0 and digit(a[3]) in chosen)]
    ticked = [a for a in listed if matches(a[4:74], profile["activities"])]
    marked: dict[int, set[int]] = {}
    broken = []
    for a in ticked:
        try:
            f, picks = code_titles(a[:2])
        except ValueError as e:
            broken.append(f"\"{a[4:74].strip()}\": {e}")
            continue
        marked.setdefault(f, set()).update(picks)
    result = []
    for f in sorted(marked):
        result.append(f" - {ui(583)}:  {FAMILIES[f - 1][0]}")
        result += ["      " + FAMILIES[f - 1][1][n - 1] for n in sorted(marked[f])]
    out = ["  areas: " + "; ".join(GM_AREAS[r - 1].rstrip() for r in rows),
           f"  {len(listed)} activities listed; ticked:"]
    out += ["    + " + a[4:74].strip() for a in ticked]
    out.append("  result list:")
    out += ["    | " + line for line in result]
    titles = {FAMILIES[f - 1][1][n - 1] for f in marked for n in marked[f]}
    families = {FAMILIES[f - 1][0] for f in marked}
    fails = [f"the keyword \"{k}\" ticks no listed activity" for k in profile["activities"]
             if not any(matches(a[4:74], [k]) for a in listed)]
    fails += broken
    exp = profile["expect"]
    for t in sorted(exp["titles"] - titles):
        fails.append(f"\"{t}\" is missing")
    for fam in sorted(families - exp["families"]):
        fails.append(f"family \"{fam}\" is off the student's interests")
    return out, fails


# --------------------------------------------------------------------------
# The students

HIGHER_PROFILES = [
    {
        "name": "science-minded student",
        "qualities": ["se me dan muy bien", "curioso", "Razono", "repetir una prueba", "naturaleza",
                      "horas de estudio", "sangre fría"],
        "interests": ["experimentos", "células", "universo", "matemáticas y de física", "volcanes",
                      "renovables", "vacunas", "cuerpo humano", "animales"],
        "expect": 1,
    },
    {
        "name": "arts-minded student",
        "qualities": ["imaginación", "Dibujo", "sentido del ritmo", "con el cuerpo", "belleza",
                      "Hablo y escribo con soltura"],
        "interests": ["pintar", "instrumento", "teatro", "diseñar ropa", "fotografías", "museos",
                      "arte de otras", "bailar"],
        "expect": 2,
    },
    {
        "name": "hands-on student",
        "qualities": ["hábil con las manos", "cómo funcionan máquinas", "soluciones prácticas",
                      "en el espacio", "Practico deporte", "forma física", "no se me dan mal"],
        "interests": ["máquinas o robots", "aparatos electrónicos", "motores", "renovables",
                      "proyectar edificios", "deporte todos los días", "rutas por la montaña"],
        "expect": 4,
    },
]

# habits: the usual answer to the study-habit questions (1 never .. 4 always;
# yes/no questions read 3 and 4 as yes); good / poor: habits always / never
# kept. likes: interest questions answered "mucho"; some: "bastante"; the rest
# "muy poco". expect: first (allowed first areas), top2 (areas that must be
# among the best two), study (in the first recommendation), weak (the habit
# groups that must get advice, or "some"), second (the second recommended
# study; none unless given), continue (the check's arrow).
ESO_PROFILES = [
    {
        "name": "strong habits, science",
        "habits": 4,
        "likes": ["laboratorio", "seres vivos", "universo", "Matemáticas", "nueva vacuna", "volcanes",
                  "renovables"],
        "some": ["cuerpo humano", "salud de los animales", "programar"],
        "expect": {"first": {1}, "study": "Itin. tecnológico o Itin. de CC. de la Salud", "weak": [],
                   "continue": True},
    },
    {
        "name": "weak habits, computers and games",
        "habits": 2, "poor": ["agenda", "esquemas", "sin televisión", "Lees libros", "antelación"],
        "good": ["deporte"],
        "likes": ["programar", "páginas web", "grabar vídeos", "circuitos"],
        "some": ["máquinas o robots"],
        "expect": {"top2": {4}, "weak": "some", "continue": False},
    },
    {
        "name": "arts",
        "habits": 3, "good": ["presentación", "Lees libros"],
        "likes": ["pintar", "instrumento", "teatro", "diseñar ropa", "grabar vídeos", "museos",
                  "arte de otras", "bailar"],
        "some": ["novelas"],
        "expect": {"first": {2}, "study": "Bachillerato de Artes", "continue": True},
    },
    {
        "name": "care and health",
        "habits": 4, "poor": ["breve descanso"],
        "likes": ["curar", "cuerpo humano", "hospital", "primeros auxilios", "cuidar a personas mayores",
                  "nueva vacuna"],
        "some": ["orientar a personas", "ONG", "seres vivos"],
        "expect": {"first": {3}, "study": "Itin. de CC. de la Salud", "weak": [], "continue": True},
    },
    {
        "name": "hands-on, technology and mechanics, reads little",
        "habits": 3, "good": ["Tecnología", "deporte"],
        "poor": ["Lees libros", "ortografía", "noticias", "Practicas idiomas", "a la primera"],
        "likes": ["arreglar las cosas", "madera o el metal", "coches o motos", "circuitos", "motores",
                  "instalaciones eléctricas", "construcción"],
        "some": ["máquinas o robots"],
        "expect": {"first": {13}, "top2": {4}, "study": "Ciclo Formativo de Grado Medio", "weak": [19],
                   "continue": True},
    },
    {
        "name": "sport",
        "habits": 3, "good": ["deporte", "Comes de forma sana"],
        "likes": ["deporte todos los días", "entrenar a un equipo", "rutas por la montaña", "torneos",
                  "gimnasia o natación"],
        "some": ["cuerpo humano", "bombero"],
        "expect": {"first": {12}, "study": "Ciclo Formativo de Grado Medio", "continue": True},
    },
    {
        "name": "business and office",
        "habits": 4, "good": ["dinero"],
        "likes": ["propia empresa", "cuentas de un negocio", "bolsa", "vender y hacer publicidad",
                  "viajes turísticos"],
        "some": ["varios idiomas", "leyes"],
        "expect": {"first": {5}, "study": "Itin. de CC. Sociales", "weak": [], "continue": True},
    },
    {
        "name": "languages and humanities",
        "habits": 4,
        "likes": ["varios idiomas", "traducir", "otro país", "intérprete", "origen de las palabras",
                  "novelas", "historia de otras", "filosofía", "ruinas"],
        "expect": {"first": {8, 9}, "top2": {8, 9}, "study": "Itin. de Humanidades", "weak": [],
                   "continue": True},
    },
    {
        "name": "education and social work",
        "habits": 3, "good": ["Ayudas a tus compañeros", "Participas"],
        "likes": ["niños pequeños", "profesor/a de instituto", "discapacidad", "ONG", "orientar a personas"],
        "some": ["cuidar a personas mayores", "entrenar a un equipo"],
        "expect": {"first": {10}, "study": "Itin. de CC. Sociales o Itin. de Humanidades", "continue": True},
    },
    {
        "name": "security and emergencies",
        "habits": 3, "good": ["deporte", "fecha fijada"],
        "likes": ["policía", "bombero", "militar", "emergencias", "investigar delitos"],
        "some": ["primeros auxilios", "deporte todos los días"],
        "expect": {"first": {11}, "study": "Ciclo Formativo de Grado Medio", "continue": True},
    },
    {
        "name": "media and the arts, a keen reader",
        "habits": 3, "good": ["Lees libros", "noticias", "Participas", "presentación"],
        "likes": ["noticias en un periódico", "entrevistar", "pintar", "museos", "teatro"],
        "some": ["grabar vídeos", "instrumento"],
        "expect": {"top2": {2, 7}, "study": "Itin. de CC. Sociales", "second": "Bachillerato de Artes",
                   "continue": True},
    },
    {
        "name": "so-so habits, cooking and hairdressing",
        "habits": 3, "poor": ["hora fija", "horario semanal", "agenda", "antelación", "Lees el tema",
                              "esquemas", "Subrayas", "Repasas", "Lees libros", "sin televisión"],
        "likes": ["cocinar", "peluquero", "arreglar las cosas"],
        "some": ["diseñar ropa", "cuidar a personas mayores"],
        "expect": {"first": {13}, "study": "Ciclo Formativo de Grado Medio", "weak": "some", "continue": False},
    },
    {
        "name": "law and administration",
        "habits": 4,
        "likes": ["juicio", "leyes", "ayuntamiento", "debatir", "funcionario"],
        "some": ["investigar delitos", "noticias en un periódico"],
        "expect": {"first": {6}, "study": "Itin. de CC. Sociales", "weak": [], "continue": True},
    },
    {
        "name": "media and communication",
        "habits": 3, "good": ["noticias", "Participas", "Lees libros"],
        "likes": ["noticias en un periódico", "presentar programas", "entrevistar", "grabar vídeos",
                  "páginas web"],
        "some": ["teatro", "publicidad"],
        "expect": {"first": {7}, "study": "Itin. de CC. Sociales", "continue": True},
    },
]

# areas: keywords of the area rows ticked; activities: keywords of the
# activities ticked among those listed. expect: titles (each must appear) and
# families (the only ones the result may hold).
GM_PROFILES = [
    {
        "name": "car mechanic",
        "areas": ["Vehículos", "Máquinas"],
        "activities": ["motor, los frenos", "averías electrónicas", "carrocería", "Reparar tractores"],
        "expect": {"titles": {"Electromecánica de Vehículos Automóviles", "Carrocería",
                              "Electromecánica de Maquinaria"},
                   "families": {"Transporte y Mantenimiento de Vehículos"}},
    },
    {
        "name": "metal workshop and industrial maintenance",
        "areas": ["Máquinas"],
        "activities": ["torno", "Soldar", "maquinaria eléctrica y mecánica", "aires acondicionados"],
        "expect": {"titles": {"Mecanizado", "Soldadura y Calderería", "Instalaciones Frigoríficas y de Climatización",
                              "Inst. y Mant. Electromecánico de Maquinaria y Cond. Líneas"},
                   "families": {"Fabricación Mecánica", "Instalación y Mantenimiento"}},
    },
    {
        "name": "office and administration",
        "areas": ["Oficina"],
        "activities": ["facturas", "programas de oficina", "Atender el teléfono"],
        "expect": {"titles": {"Gestión Administrativa"}, "families": {"Administración y Gestión"}},
    },
    {
        "name": "shop and sales",
        "areas": ["Oficina"],
        "activities": ["en una tienda", "almacén", "escaparates", "por internet"],
        "expect": {"titles": {"Comercio"}, "families": {"Comercio y Marketing"}},
    },
    {
        "name": "cook and baker",
        "areas": ["Cocina"],
        "activities": ["platos en un restaurante", "recetas", "pasteles"],
        "expect": {"titles": {"Cocina y Gastronomía", "Panadería, Repostería y Confitería"},
                   "families": {"Hostelería y Turismo", "Industrias Alimentarias"}},
    },
    {
        "name": "computers and electrical installations",
        "areas": ["Informática"],
        "activities": ["reparar ordenadores", "redes de ordenadores", "instalación eléctrica", "antenas"],
        "expect": {"titles": {"Sistemas Microinformáticos y Redes", "Instalaciones Eléctricas y Automáticas",
                              "Instalaciones de Telecomunicaciones"},
                   "families": {"Informática y Comunicaciones", "Electricidad y Electrónica"}},
    },
    {
        "name": "care and health",
        "areas": ["Salud"],
        "activities": ["personal de enfermería", "ambulancia", "personas mayores", "farmacia"],
        "expect": {"titles": {"Cuidados Auxiliares de Enfermería", "Emergencias Sanitarias",
                              "Atención Sociosanitaria", "Farmacia y Parafarmacia"},
                   "families": {"Sanidad", "Servicios Socioculturales y a la Comunidad"}},
    },
    {
        "name": "laboratory",
        "areas": ["laboratorio"],
        "activities": ["Analizar muestras", "Fabricar medicamentos"],
        "expect": {"titles": {"Laboratorio", "Operaciones de Fabricación de Productos Farmacéuticos"},
                   "families": {"Química"}},
    },
    {
        "name": "hairdressing and beauty",
        "areas": ["Peluquería"],
        "activities": ["pelo", "manicura", "masajes"],
        "expect": {"titles": {"Peluquería", "Estética y Belleza"}, "families": {"Imagen Personal"}},
    },
    {
        "name": "nature and outdoor sport",
        "areas": ["Naturaleza"],
        "activities": ["jardines", "bosques", "rutas por la montaña", "campamentos"],
        "expect": {"titles": {"Jardinería y Floristería", "Trabajos Forestales y de Conservación del Medio Natural",
                              "Conducción de Act. Físico-Deportivas en el Medio Natural"},
                   "families": {"Agraria", "Actividades Físicas y Deportivas"}},
    },
    {
        "name": "building and carpentry",
        "areas": ["Construcción"],
        "activities": ["ladrillo", "pintar viviendas", "muebles y objetos de madera", "armarios"],
        "expect": {"titles": {"Obras de Albañilería", "Acabados de Construcción", "Carpintería y Mueble",
                              "Fabricación a Medida e Instalación de Carpintería y Mueble"},
                   "families": {"Edificación y Obra Civil", "Madera, Mueble y Corcho"}},
    },
    {
        "name": "art and design",
        "areas": ["Arte y diseño"],
        "activities": ["fotografías", "coser ropa", "joyas", "cerámica y de vidrio", "imágenes con el ordenador"],
        "expect": {"titles": {"Laboratorio de Imagen", "Confección y Moda", "Joyería",
                              "Preimpresión en Artes Gráficas"},
                   "families": {"Imagen y Sonido", "Textil, Confección y Piel", "Fabricación Mecánica",
                                "Vidrio y Cerámica", "Artes Gráficas"}},
    },
]


def report(title: str, profiles: list[dict], run) -> list[str]:
    print(f"== {title} ==")
    failures = []
    for p in profiles:
        lines, fails = run(p)
        print(f"{p['name']}: {'as expected' if not fails else 'NOT AS EXPECTED'}")
        print("\n".join(lines))
        for f in fails:
            print(f"  !! {f}")
            failures.append(f"{title}, {p['name']}: {f}")
    print()
    return failures


def main(argv: list[str]) -> int:
    full = "--full" in argv
    failures = report("Higher-studies questionnaire", HIGHER_PROFILES, higher)
    print("Answer scales of the ESO questionnaire:")
    print("\n".join(answer_scales()))
    # The study-habit questions ask how often the student does something.
    for typ in sorted({answer_type(n) for n in range(1, CHECK_LENGTH + 1)} & {3, 4}):
        if ui(ANSWER_LABELS[typ][-1]) != "Siempre":
            failures.append(f"study-habit questions of type {typ} read on the scale "
                            + " / ".join(ui(n) for n in ANSWER_LABELS[typ]) + ", not on how often")
    failures += report("ESO questionnaire (4º)", ESO_PROFILES, lambda p: eso(p, full))
    print("== FP Grado Medio questionnaire ==")
    codes = gm_code_comments()
    print(f"activity codes against their comments: {len(codes)} disagreements")
    for c in codes:
        print(f"  !! {c}")
    failures += [f"CUESGM: {c}" for c in codes]
    failures += report("FP Grado Medio students", GM_PROFILES, gm)
    if failures:
        print(f"{len(failures)} expectations failed:")
        print("\n".join("  " + f for f in failures))
        return 1
    print("Every student gets what a counsellor would expect.")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
