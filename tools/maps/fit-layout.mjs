// Finds the placement constants of the community map (MapLayout.cpp): the
// scales and offsets that put every star point and every hit rectangle centre
// of the program well inside its own community. Slow (a minute); run it only
// when data/assets/spain-communities.txt changes:
//
//   node tools/maps/fit-layout.mjs
//
// It prints the best constants and the margin (pixels between the worst point
// and its coast). Copy them into MapLayout.cpp.
import { readFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

const here = dirname(fileURLToPath(import.meta.url));
const text = readFileSync(join(here, "..", "..", "data", "assets", "spain-communities.txt"), "utf8");
const rings = {};
let current = 0;
for (const line of text.split("\n")) {
    if (line.startsWith("community ")) {
        current = Number(line.split(" ")[1]);
        rings[current] = [];
    } else if (line.startsWith("ring ")) {
        const v = line.slice(5).trim().split(/\s+/).map(Number);
        const r = [];
        for (let i = 0; i < v.length; i += 2) r.push([v[i], v[i + 1]]);
        rings[current].push(r);
    }
}

// The program's fixed points (core/data/Geometry.h).
const stars = [[102, 141], [156, 73], [82, 41], [221, 100], [204, 162], [111, 42], [128, 108], [100, 68], [188, 64],
    [77, 111], [58, 49], [131, 60], [114, 89], [148, 133], [143, 52], [160, 107], [130, 47], [83, 171], [136, 174]];
const rects = [[69, 218, 131, 236], [153, 139, 164, 170], [71, 122, 99, 132], [204, 177, 233, 202],
    [167, 233, 236, 258], [106, 125, 120, 136], [106, 185, 144, 202], [80, 137, 110, 164], [179, 134, 202, 165],
    [63, 180, 86, 208], [41, 120, 67, 149], [125, 142, 142, 155], [106, 168, 122, 180], [139, 209, 157, 226],
    [143, 130, 149, 151], [158, 180, 174, 212], [126, 126, 134, 140], [78, 251, 91, 260], [130, 251, 144, 262]];
const centres = rects.map((r) => [Math.floor((r[0] + r[2]) / 2) - 5, Math.floor((r[1] + r[3]) / 2) - 90]);
const pointsOf = (c) => [stars[c - 1], centres[c - 1]];

function inside(rs, x, y) {
    let c = false;
    for (const r of rs) {
        for (let i = 0, j = r.length - 1; i < r.length; j = i++) {
            const [xi, yi] = r[i], [xj, yj] = r[j];
            if ((yi > y) !== (yj > y) && x < ((xj - xi) * (y - yi)) / (yj - yi) + xi) c = !c;
        }
    }
    return c;
}
function distance(rs, x, y) {
    let d = Infinity;
    for (const r of rs) {
        for (let i = 0, j = r.length - 1; i < r.length; j = i++) {
            const [ax, ay] = r[j], [bx, by] = r[i];
            const dx = bx - ax, dy = by - ay;
            const t = Math.max(0, Math.min(1, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy || 1)));
            d = Math.min(d, Math.hypot(ax + t * dx - x, ay + t * dy - y));
        }
    }
    return d;
}
// Signed distance (pixels, positive inside) of the pixel centre of p from the
// coast of rs placed by pixel = s * file + t.
function margin(rs, p, sx, sy, tx, ty) {
    const X = (p[0] + 0.5 - tx) / sx, Y = (p[1] + 0.5 - ty) / sy;
    const d = distance(rs, X, Y) * Math.min(sx, sy);
    return inside(rs, X, Y) ? d : -d;
}
function worst(list, sx, sy, tx, ty, rsOf = (c) => rings[c]) {
    let m = Infinity;
    for (const c of list) {
        for (const p of pointsOf(c)) {
            m = Math.min(m, margin(rsOf(c), p, sx, sy, tx, ty));
            if (m < -3) return m;
        }
    }
    return m;
}

// 1. The peninsula: two scales and an offset, coarse then finer.
const peninsula = [1, 2, 3, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17];
let best = [-Infinity];
for (let sx = 0.46; sx <= 0.58; sx += 0.01)
    for (let sy = 0.46; sy <= 0.58; sy += 0.01)
        for (let tx = -120; tx <= -70; tx += 1.5)
            for (let ty = 10; ty <= 40; ty += 1.5) {
                const m = worst(peninsula, sx, sy, tx, ty);
                if (m > best[0]) best = [m, sx, sy, tx, ty];
            }
for (const [s, t] of [[0.004, 0.5], [0.0015, 0.2], [0.0005, 0.1]]) {
    const [, a, b, c, d] = best;
    for (let sx = a - 3 * s; sx <= a + 3 * s; sx += s)
        for (let sy = b - 3 * s; sy <= b + 3 * s; sy += s)
            for (let tx = c - 4 * t; tx <= c + 4 * t; tx += t)
                for (let ty = d - 4 * t; ty <= d + 4 * t; ty += t) {
                    const m = worst(peninsula, sx, sy, tx, ty);
                    if (m > best[0]) best = [m, sx, sy, tx, ty];
                }
}
const [pm, sx, sy, tx, ty] = best;
console.log(`peninsula: scale ${sx.toFixed(4)} x ${sy.toFixed(4)}, offset ${tx.toFixed(2)}, ${ty.toFixed(2)}; ` +
    `margin ${pm.toFixed(2)} px`);

// 2. The Balearic Islands: a small shift.
let islands = [-Infinity];
for (let ox = -20; ox <= 20; ox += 0.25)
    for (let oy = -20; oy <= 20; oy += 0.25) {
        const m = worst([4], sx, sy, tx + ox, ty + oy);
        if (m > islands[0]) islands = [m, ox, oy];
    }
console.log(`Balearic shift ${islands[1]}, ${islands[2]}; margin ${islands[0].toFixed(2)} px`);

// 3. The Canary Islands at the peninsula's scale, each island grown around its
// middle, in the free corner at the lower right.
const growth = Number(process.argv[2] ?? 1.4);
const grown = rings[5].map((r) => {
    const m = r.reduce((s, p) => [s[0] + p[0] / r.length, s[1] + p[1] / r.length], [0, 0]);
    return r.map((p) => [m[0] + (p[0] - m[0]) * growth, m[1] + (p[1] - m[1]) * growth]);
});
const all = grown.flat();
const [x0, x1] = [Math.min(...all.map((p) => p[0])), Math.max(...all.map((p) => p[0]))];
const [y0, y1] = [Math.min(...all.map((p) => p[1])), Math.max(...all.map((p) => p[1]))];
let canary = [-Infinity];
for (let ox = 60; ox <= 260; ox += 0.5)
    for (let oy = -700; oy <= 0; oy += 0.5) {
        if (sx * x0 + ox < 146 || sx * x1 + ox > 279 || sy * y0 + oy < 126 || sy * y1 + oy > 194) continue;
        const m = worst([5], sx, sy, ox, oy, () => grown);
        if (m > canary[0]) canary = [m, ox, oy];
    }
console.log(`Canary growth ${growth}, offset ${canary[1]}, ${canary[2]}; margin ${canary[0].toFixed(2)} px`);
