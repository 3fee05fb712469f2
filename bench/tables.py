#!/usr/bin/env python3
"""The tables of bench/run: every ratio with its spread, next to its goal.

    bench/tables.py RESULTS THREADS OUT.md

Reads the JSON that bench/run left in RESULTS, prints the tables and writes
them as Markdown to OUT.md. A ratio is the median over its rounds (the
benchmark's repetitions, or bench/run's own rounds), given with its spread,
the least and the greatest round; a goal is met only when the whole spread
lies on its side, and a median on its side with a spread across it is not
called met.
"""

import json
import os
import re
import statistics
import subprocess
import sys
from datetime import datetime, timezone

results, threads, out = sys.argv[1], int(sys.argv[2]), sys.argv[3]


def load(name):
    path = os.path.join(results, name + ".json")
    if not os.path.exists(path):
        return None, None
    with open(path) as f:
        data = json.load(f)
    return data["context"], data["benchmarks"]


context, core = load("plovant-bench-core")
_, window = load("plovant-bench-race-window")
_, window_xcb = load("plovant-bench-race-window-xcb")
_, startup = load("plovant-bench-startup")
_, pace = load("plovant-bench-race-pace")
_, record = load("plovant-bench-record-window")
_, record_xcb = load("plovant-bench-record-window-xcb")
_, journal = load("plovant-bench-journal")


def seconds(bench, key="real_time"):
    scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[bench["time_unit"]]
    return bench[key] * scale


def runs(benches, name):
    """Every round (repetition) of a benchmark, by its name or its prefix."""
    def plain(bench):
        return re.sub(r"/repeats:\d+", "", bench["name"])
    found = [b for b in benches if b.get("run_type", "iteration") == "iteration" and plain(b).startswith(name)]
    if not found:
        raise SystemExit(f"no result for {name}")
    return found


def median(values):
    return statistics.median(values)


def spread(values, digits=2, unit="×"):
    """The median with the least and the greatest round."""
    text = f"{median(values):.{digits}f}{unit}"
    if len(values) > 1:
        text += f" ({min(values):.{digits}f}–{max(values):.{digits}f})"
    return text


def at_most(values, goal, unit="×"):
    worst, middle = max(values), median(values)
    if worst <= goal:
        return f"≤ {goal}{unit} met"
    if middle <= goal:
        return f"≤ {goal}{unit} not shown: the spread reaches {worst:.2f}"
    return f"≤ {goal}{unit} MISSED by {(middle / goal - 1) * 100:.1f} %"


def at_least(values, goal):
    worst, middle = min(values), median(values)
    if worst >= goal:
        return f"≥ {goal} met"
    if middle >= goal:
        return f"≥ {goal} not shown: the spread reaches {worst:.2f}"
    return f"≥ {goal} MISSED by {goal - middle:.2f}"


def us(values):
    return f"{median(values) * 1e6:.1f} µs"


tables = []


def table(title):
    tables.append((title, []))


def row(what, measured="", reference="", ratio="", goal=""):
    tables[-1][1].append((what, measured, reference, ratio, goal))


# The core and the simulator.
table("The core and the simulator")
tick = runs(core, "BM_RaceTickAgainstFloor/manual_time")
ratios = [b["ratio"] for b in tick]
row("core race tick, 8 lanes, headless, against a tight floor", f"{median([b['tick_ns'] for b in tick]):.1f} ns",
    f"floor: {median([b['floor_ns'] for b in tick]):.1f} ns", spread(ratios), at_most(ratios, 1.3))
canvas = runs(core, "BM_CanvasTickAgainstDirect/manual_time")
row("the same tick through `RaceCanvas` (the window's path, drawing nothing) against the direct call",
    f"{median([b['canvas_ns'] for b in canvas]):.1f} ns", f"direct: {median([b['direct_ns'] for b in canvas]):.1f} ns",
    spread([b["ratio"] for b in canvas]))
plain = runs(core, "BM_HeadlessCareer/no_boxes:1")
plain_ms = [seconds(b) * 1e3 for b in plain]
row(f"whole career headless, default plan ({plain[0]['days_per_career']:.0f} days, "
    f"{plain[0]['meets_per_career']:.0f} meets)", spread(plain_ms, 3, " ms"),
    f"{median([b['careers_per_s'] for b in plain]):.0f} careers/s", "", at_most(plain_ms, 0.45, " ms"))
coins = runs(core, "BM_HeadlessCareer/no_boxes:0")
row("the same, boxes ticked by coin flips", spread([seconds(b) * 1e3 for b in coins], 3, " ms"),
    f"{median([b['careers_per_s'] for b in coins]):.0f} careers/s")
floored = runs(core, "BM_CareerAgainstFloor/no_boxes:1/manual_time")
ratios = [b["ratio"] for b in floored]
# Careers a core-second at least 0.95 of the floor's: time at most 1/0.95 of it.
row("one thread's default-plan career against one on the floor's tick",
    f"{median([seconds(b) * 1e3 for b in floored]):.3f} ms", f"floor: {median([b['floor_ms'] for b in floored]):.3f} ms",
    spread(ratios), at_most(ratios, round(1 / 0.95, 3)))
opened = runs(core, "BM_OpenEndedCareerFile/manual_time")
ratios = [b["ratio"] for b in opened]
row(f"opening a career file at the career's end ({opened[0]['file_kB']:.0f} kB) against a whole career, in turns",
    spread([seconds(b) * 1e3 for b in opened], 2, " ms"), f"career: {median([b['career_ms'] for b in opened]):.3f} ms",
    spread(ratios, 1), at_most(ratios, 10))
scaling = runs(core, "BM_SimThreadScaling/")[0]
row(f"`plovant-sim` careers, {scaling['threads']:.0f} threads against 1 in the same process "
    f"({scaling['rounds']:.0f} rounds)", f"{scaling['careers_per_s']:.0f} careers/s",
    f"1 thread: {scaling['one_thread_careers_per_s']:.0f} careers/s",
    f"{scaling['median_ratio']:.2f}× ({scaling['min_ratio']:.2f}–{scaling['max_ratio']:.2f})")
sim_path = os.path.join(results, "plovant-sim.json")
if os.path.exists(sim_path):
    with open(sim_path) as f:
        binary = json.load(f)
    t, per_core = binary["threads"], binary["careers_per_core"]
    ones = [one for one, _ in binary["rounds_ns"]]
    manys = [many for _, many in binary["rounds_ns"]]
    aparts = [apart for _, apart in binary["processes_rounds_ns"]]
    row(f"the `plovant-sim` binary, `-j {t} --careers {per_core * t}` on {t} cores against `-j 1` on 1",
        f"{per_core * t / (median(manys) * 1e-9):.0f} careers/s", f"1 core: {per_core / (median(ones) * 1e-9):.0f} careers/s",
        spread([one * t / many for one, many in zip(ones, manys)]))
    row(f"{t} separate `plovant-sim -j 1 --careers {per_core}` processes, one a core, against 1: the machine's ceiling",
        "", "", spread([one * t / apart for one, apart in zip(ones, aparts)]))
    against = [apart / many for apart, many in zip(aparts, manys)]
    row(f"the binary's {t} threads against the {t} processes (their wall time over the threads')",
        f"{median(manys) * 1e-9:.2f} s", f"processes: {median(aparts) * 1e-9:.2f} s", spread(against, 2, ""),
        at_least(against, 0.95))


def race_window(benches, where):
    peer = runs(benches, "BM_RepaintedTickAgainstPeer/manual_time")
    ratios = [b["ratio"] for b in peer]
    row(f"race window: repainted tick against the peer window ({where})", us([seconds(b) for b in peer]),
        f"peer: {median([b['peer_us'] for b in peer]):.1f} µs", spread(ratios), at_most(ratios, 1.2))
    row("  the same, the game's CPU", f"{median([b['cpu_us'] for b in peer]):.1f} µs",
        f"peer: {median([b['peer_cpu_us'] for b in peer]):.1f} µs", spread([b["cpu_ratio"] for b in peer]))
    if "server_cpu_us" in peer[0]:
        row("  the same, the CPU of `DISPLAY`'s X server (scheduler's ns)",
            f"{median([b['server_cpu_us'] for b in peer]):.1f} µs",
            f"peer: {median([b['peer_server_cpu_us'] for b in peer]):.1f} µs",
            spread([b["server_cpu_us"] / b["peer_server_cpu_us"] for b in peer if b["peer_server_cpu_us"] > 0]))


table("The race window")
drawn = runs(window, "BM_DrawnTick/manual_time")
repainted = runs(window, "BM_DrawnTickRepainted")
row("drawn tick alone (offscreen)", us([seconds(b) for b in drawn]))
row("drawn tick with its repaint, the whole cost (offscreen)", us([seconds(b) for b in repainted]),
    f"the tick alone: {us([seconds(b) for b in drawn])}",
    spread([seconds(r) / seconds(d) for r, d in zip(repainted, drawn)], 1))
race_window(window, "offscreen")
peer_alone = runs(window, "BM_PeerTickRepainted")
row("  stamina bar paints per repainted tick", f"{median([b['stamina_bar_paints_per_tick'] for b in repainted]):.2f}",
    f"peer: {median([b['stamina_bar_paints_per_tick'] for b in peer_alone]):.2f}")
if window_xcb is None:
    row("race window on X", "skipped: no X display")
else:
    race_window(window_xcb, "on X, wall, with the server's round trip")
finish = runs(pace, "BM_LongestRaceToTheFinish")
finish_ms = [seconds(b) * 1e3 for b in finish]
row(f"to the finish on the longest race found ({finish[0]['ticks']:.0f} ticks), painted", spread(finish_ms, 1, " ms"),
    "", "", at_most(finish_ms, finish[0]["goal_ms"], " ms"))
cadence = runs(pace, "BM_Times16Cadence")
off = [abs(b["off_goal_percent"]) for b in cadence]
row("×16 pace, ticks a second on the real timer", f"{median([b['ticks_per_second'] for b in cadence]):.2f}", "160",
    spread([b["off_goal_percent"] for b in cadence], 2, " %"),
    "within ±2 % met" if max(off) <= 2 else "within ±2 % MISSED")


def days(benches, where):
    by_days = {}
    for count in (500, 3000):
        day = runs(benches, f"BM_DayWithRecordOpenAgainstClosed/{count}/manual_time")
        by_days[count] = [b["ratio"] for b in day]
        row(f"a day after {count} days, record window open against closed ({where})", us([seconds(b) for b in day]),
            f"closed: {median([b['closed_us'] for b in day]):.1f} µs", spread(by_days[count]),
            at_most(by_days[count], 1.2))
    growth = [late / early for late, early in zip(by_days[3000], by_days[500])]
    row(f"  the ratio after 3000 days against after 500 ({where})", "", "", spread(growth, 2, ""),
        at_most(growth, 1.1, ""))
    labels = runs(benches, "BM_MainWindowDayAgainstBareWindow/manual_time")
    ratios = [b["ratio"] for b in labels]
    row(f"the main window's day against a bare window updating the same labels ({where})",
        us([seconds(b) for b in labels]), f"bare window: {median([b['bare_us'] for b in labels]):.1f} µs",
        spread(ratios), at_most(ratios, 1.2))
    key = runs(benches, "BM_KeyDayAgainstActionDay/manual_time")
    ratios = [b["ratio"] for b in key]
    row(f"a day from the keyboard (Alt+A) against one through its action ({where})", us([seconds(b) for b in key]),
        f"action: {median([b['action_us'] for b in key]):.1f} µs", spread(ratios), at_most(ratios, 1.05))
    control = runs(benches, "BM_KeyThenActionAgainstAction/manual_time")
    ratios = [b["ratio"] for b in control]
    row(f"  the control: a key no command takes (Alt+B), then the action, against the action ({where})",
        us([seconds(b) for b in control]), f"action: {median([b['action_us'] for b in control]):.1f} µs",
        spread(ratios))


table("A day of the game")
days(record, "offscreen")
if record_xcb is None:
    row("a day of the game on X", "skipped: no X display")
else:
    days(record_xcb, "on X")

# The recovery journal: a month's run with it against without, in CPU
# time, and a restore against opening the same career's file.
table("The recovery journal")
for name, what, goal in (
        ("BM_MonthRunInAStretch/", "a month's run of year 10 with the journal against without (CPU)", 1.05),
        ("BM_MonthRunStartingAStretch/", "  the same, the month whose first day writes the journal's snapshot", None),
        ("BM_MonthRunInAStretchControl/", "  the same, no journal on either side: the measurement's own bias", None)):
    month = runs(journal, name)
    ratios = [b["ratio"] for b in month]
    row(what, f"{median([seconds(b) for b in month]) * 1e3:.2f} ms",
        f"without: {median([b['without_ms'] for b in month]):.2f} ms", spread(ratios, 3),
        at_most(ratios, goal) if goal else "")
restore = runs(journal, "BM_RestoreAgainstOpen/")
ratios = [b["ratio"] for b in restore]
row("restore of a year-10 career from its journal against opening its file (open to shown)",
    f"{median([seconds(b) for b in restore]) * 1e3:.2f} ms", f"open: {median([b['open_ms'] for b in restore]):.2f} ms",
    spread(ratios), at_most(ratios, 1.2))

# Start-up: every run a process of its own, the game's and the bare
# window's in random order; a round is twelve of each, its ratio that of
# their medians.
table("Start-up")
ROUND = 12
for suffix, where in (("", "offscreen"), ("OnX", "on X, first paint by the server's damage event")):
    try:
        game = runs(startup, f"BM_StartupGame{suffix}/")
        bare = runs(startup, f"BM_StartupBare{suffix}/")
    except SystemExit:
        row(f"start-up, {where}", "skipped: no X display")
        continue
    rounds = range(0, min(len(game), len(bare)) - ROUND + 1, ROUND)
    def per_round(key):
        return [median([b[key] for b in game[i:i + ROUND]]) / median([b[key] for b in bare[i:i + ROUND]])
                for i in rounds]
    times = per_round("real_time")
    row(f"start-up to the first painted main window, {where} ({len(game)} runs each)",
        f"{median([seconds(b) for b in game]) * 1e3:.1f} ms", f"bare window: {median([seconds(b) for b in bare]) * 1e3:.1f} ms",
        spread(times), at_most(times, 1.03))
    try:
        given = runs(startup, f"BM_StartupGameFile{suffix}/")
    except SystemExit:
        given = []
    if given:
        opened = [median([b["real_time"] for b in given[i:i + ROUND]]) / median([b["real_time"] for b in game[i:i + ROUND]])
                  for i in rounds if i + ROUND <= len(given)]
        row(f"`plovant FILE` with a career's file at its end, to the first paint against a plain start, {where}",
            f"{median([seconds(b) for b in given]) * 1e3:.1f} ms", f"plain start: {median([seconds(b) for b in game]) * 1e3:.1f} ms",
            spread(opened), at_most(opened, 1.15))
    memory = per_round("peak_rss_kb")
    row(f"peak memory, whole run, {where}", f"{median([b['peak_rss_kb'] for b in game]) / 1024:.1f} MiB",
        f"bare window: {median([b['peak_rss_kb'] for b in bare]) / 1024:.1f} MiB", spread(memory, 3),
        at_most(memory, 1.02))

headers = ("measure", "PLOVANT", "reference", "ratio (rounds' spread)", "goal")
load = context.get("load_avg", [])
machine = (f"{context.get('num_cpus')} cores at {context.get('mhz_per_cpu')} MHz, {threads} threads for the scaling, "
           f"load {', '.join(f'{x:.2f}' for x in load)} as the tables were made")

for title, rows in tables:
    widths = [max(len(str(r[i])) for r in rows + [headers]) for i in range(len(headers))]
    print()
    print(f"== {title}")
    for r in [headers] + rows:
        print("  ".join(str(c).ljust(w) for c, w in zip(r, widths)).rstrip())
print()
print(f"({machine})")
if load and load[0] > context.get("num_cpus", 1) / 4:
    print(f"note: the machine was busy (load {load[0]:.1f}); the thread scaling and the start-up times want an idle one")


def git(*args):
    try:
        return subprocess.run(["git", *args], capture_output=True, text=True, check=True).stdout.strip()
    except (OSError, subprocess.CalledProcessError):
        return ""


commit = git("rev-parse", "--short", "HEAD") or "unknown"
# The tables' own file is the one change a run makes.
if git("status", "--porcelain", "--untracked-files=no", "--", ".", f":(exclude){os.path.relpath(os.path.abspath(out))}"):
    commit += " with changes not committed"
on_x = window_xcb is not None or record_xcb is not None
with open(out, "w") as f:
    f.write("# Benchmarks\n\n")
    f.write("Written by `bench/run`; the README says what each benchmark measures and how.\n\n")
    f.write(f"Run of {datetime.now(timezone.utc):%Y-%m-%d %H:%M} UTC at commit {commit}: {machine}; "
            + ("offscreen and on an X display.\n\n" if on_x else "offscreen only (no X display).\n\n"))
    f.write("A ratio is the median of its rounds, with the least and the greatest round in brackets; "
            "a goal is met only when the whole spread lies on its side.\n")
    for title, rows in tables:
        f.write(f"\n## {title}\n\n")
        f.write("| " + " | ".join(headers) + " |\n")
        f.write("|" + "---|" * len(headers) + "\n")
        for r in rows:
            f.write("| " + " | ".join(str(c).replace("|", "\\|") for c in r) + " |\n")
print(f"the tables are in {out}")
