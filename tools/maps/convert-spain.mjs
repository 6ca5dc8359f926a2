// Converts the outlines of the npm package @svg-maps/spain into the text file
// data/assets/spain-communities.txt that the edition compiler reads to draw
// the maps of the centre finder.
//
//   mkdir /tmp/svg-spain && cd /tmp/svg-spain && npm install @svg-maps/spain@2.0.0
//   node tools/maps/convert-spain.mjs /tmp/svg-spain/node_modules/@svg-maps/spain
//
// The package is not kept in the repository; the converted file is.
import { readFileSync, writeFileSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

const packageDir = process.argv[2];
if (!packageDir) {
    console.error("usage: node tools/maps/convert-spain.mjs PACKAGE_FOLDER [OUTPUT]");
    process.exit(2);
}
const here = dirname(fileURLToPath(import.meta.url));
const output = resolve(process.argv[3] ?? join(here, "..", "..", "data", "assets", "spain-communities.txt"));
const pkg = JSON.parse(readFileSync(join(packageDir, "package.json"), "utf8"));
const svg = readFileSync(join(packageDir, "spain.svg"), "utf8");

// The communities in the order of the program's community list, with the
// package's path id (Ceuta and Melilla are not in the package).
const communities = [
    [1, "Andalucía", "andalusia"],
    [2, "Aragón", "aragon"],
    [3, "Asturias", "asturias"],
    [4, "Illes Balears", "balearic-islands"],
    [5, "Canarias", "canary-islands"],
    [6, "Cantabria", "cantabria"],
    [7, "Castilla-La Mancha", "castile-la-mancha"],
    [8, "Castilla y León", "castile-and-leon"],
    [9, "Cataluña", "catalonia"],
    [10, "Extremadura", "extremadura"],
    [11, "Galicia", "galicia"],
    [12, "La Rioja", "la-rioja"],
    [13, "Madrid", "madrid"],
    [14, "Región de Murcia", "murcia"],
    [15, "Navarra", "navarre"],
    [16, "Comunitat Valenciana", "valencia"],
    [17, "País Vasco", "basque-country"],
    [18, "Ceuta", null],
    [19, "Melilla", null],
];

// The package draws the peninsula and the Balearic Islands in a Mercator
// projection. Its constants, found by least squares on well-known capes and
// border points, let the compiler place towns given by latitude and longitude.
const landmarks = [
    // longitude, latitude, package x, package y
    [-9.30, 43.05, "galicia", "west"],        // Cabo Touriñán
    [-7.69, 43.79, "galicia", "north"],       // Estaca de Bares
    [-5.85, 43.66, "asturias", "north"],      // Cabo de Peñas
    [3.32, 42.32, "catalonia", "east"],       // Cap de Creus
    [0.72, 42.86, "catalonia", "north"],      // Val d'Aran, by Bausen
    [0.52, 40.52, "catalonia", "south"],      // mouth of the Sénia
    [-5.61, 36.00, "andalusia", "south"],     // Punta de Tarifa
    [-1.63, 37.37, "andalusia", "east"],      // coast at the border with Murcia
    [-0.69, 37.63, "murcia", "east"],         // Cabo de Palos
    [4.32, 39.87, "balearic-islands", "east"], // Punta de s'Esperó, Menorca
    [1.39, 38.64, "balearic-islands", "south"], // Cap de Barbaria, Formentera
];

// Ceuta and Melilla, outlines drawn for this map from their shape on any
// atlas (the map enlarges them anyway): longitude, latitude.
const drawn = {
    18: [[-5.382, 35.914], [-5.360, 35.912], [-5.340, 35.905], [-5.320, 35.893], [-5.300, 35.900], [-5.282, 35.900],
         [-5.276, 35.893], [-5.288, 35.884], [-5.305, 35.887], [-5.320, 35.882], [-5.342, 35.872], [-5.360, 35.885],
         [-5.375, 35.897]],
    19: [[-2.948, 35.318], [-2.936, 35.308], [-2.925, 35.300], [-2.925, 35.285], [-2.930, 35.272], [-2.935, 35.268],
         [-2.950, 35.268], [-2.965, 35.278], [-2.970, 35.292], [-2.965, 35.308]],
};

function pathOf(id) {
    const match = svg.match(new RegExp(`<path[^>]*\\bid="${id}"[^>]*\\bd="([^"]*)"`, "s"));
    if (!match) {
        throw new Error(`no path "${id}" in spain.svg`);
    }
    return match[1];
}

// The closed rings of an SVG path made of move, line and close commands.
function rings(path) {
    const tokens = path.match(/[a-zA-Z]|[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?/g) ?? [];
    const out = [];
    let ring = null;
    let command = null;
    let x = 0, y = 0, startX = 0, startY = 0;
    for (let i = 0; i < tokens.length;) {
        const t = tokens[i];
        if (/^[a-zA-Z]$/.test(t)) {
            command = t;
            ++i;
            if (command === "z" || command === "Z") {
                if (ring) out.push(ring);
                ring = null;
                x = startX;
                y = startY;
            }
            continue;
        }
        const a = parseFloat(tokens[i]);
        const b = parseFloat(tokens[i + 1]);
        i += 2;
        switch (command) {
        case "m": case "M":
            if (ring) out.push(ring);
            x = command === "m" ? x + a : a;
            y = command === "m" ? y + b : b;
            startX = x;
            startY = y;
            ring = [[x, y]];
            command = command === "m" ? "l" : "L"; // further pairs are lines
            break;
        case "l": x += a; y += b; ring.push([x, y]); break;
        case "L": x = a; y = b; ring.push([x, y]); break;
        case "h": x += a; ring.push([x, y]); --i; break;
        case "H": x = a; ring.push([x, y]); --i; break;
        case "v": y += a; ring.push([x, y]); --i; break;
        case "V": y = a; ring.push([x, y]); --i; break;
        default:
            throw new Error(`unsupported path command "${command}"`);
        }
    }
    if (ring) out.push(ring);
    // Drop a closing point equal to the first and repeated points.
    return out.map((r) => r.filter((p, k) => k === 0 || p[0] !== r[k - 1][0] || p[1] !== r[k - 1][1]))
        .map((r) => (r.length > 1 && r[0][0] === r.at(-1)[0] && r[0][1] === r.at(-1)[1] ? r.slice(0, -1) : r))
        .filter((r) => r.length >= 3);
}

const mercator = (lat) => (180 / Math.PI) * Math.log(Math.tan(Math.PI / 4 + (lat * Math.PI) / 360));

// Least squares of v = k * u + c.
function line(pairs) {
    const n = pairs.length;
    const su = pairs.reduce((s, p) => s + p[0], 0), sv = pairs.reduce((s, p) => s + p[1], 0);
    const suu = pairs.reduce((s, p) => s + p[0] * p[0], 0), suv = pairs.reduce((s, p) => s + p[0] * p[1], 0);
    const k = (n * suv - su * sv) / (n * suu - su * su);
    return [k, (sv - k * su) / n];
}

const ringsById = new Map();
for (const [, , id] of communities) {
    if (id) ringsById.set(id, rings(pathOf(id)));
}

const measured = landmarks.map(([lon, lat, id, side]) => {
    const points = ringsById.get(id).flat();
    const key = { west: (p) => p[0], east: (p) => -p[0], north: (p) => p[1], south: (p) => -p[1] }[side];
    const best = points.reduce((a, p) => (key(p) < key(a) ? p : a));
    return { lon, lat, x: best[0], y: best[1] };
});
const [ax, cx] = line(measured.map((m) => [m.lon, m.x]));
const [by, dy] = line(measured.map((m) => [mercator(m.lat), m.y]));
let worst = 0;
for (const m of measured) {
    worst = Math.max(worst, Math.hypot(ax * m.lon + cx - m.x, by * mercator(m.lat) + dy - m.y));
}
console.log(`projection: x = ${ax.toFixed(4)} * lon + ${cx.toFixed(3)}, y = ${by.toFixed(4)} * merc(lat) + ${dy.toFixed(3)}; ` +
    `worst landmark off by ${worst.toFixed(2)} units`);
const project = ([lon, lat]) => [ax * lon + cx, by * mercator(lat) + dy];

const number = (v) => (Math.round(v * 100) / 100).toFixed(2).replace(/\.?0+$/, "");
const out = [];
out.push("# Outlines of the autonomous communities of Spain, for the maps of the centre finder.");
out.push(`# Source: npm package ${pkg.name} ${pkg.version} by ${pkg.author.replace(/\s*<.*>/, "")},`);
out.push("# based on the map of Spain of MapSVG (mapsvg.com).");
out.push(`# Licence: ${pkg.license} (https://creativecommons.org/licenses/by/4.0/); see ATTRIBUTION.md.`);
out.push("# Changed: converted by tools/maps/convert-spain.mjs from SVG paths into closed rings of");
out.push("# absolute points rounded to 2 decimals, renumbered in the program's community order,");
out.push("# Ceuta and Melilla added (approximate outlines drawn for this map; not in the source).");
out.push("#");
out.push("# Format (UTF-8, one item a line):");
out.push("#   viewbox WIDTH HEIGHT     the package's coordinate space: x to the east, y to the south");
out.push("#   mercator A C B D         x = A * longitude + C, y = B * m(latitude) + D, where");
out.push("#                            m(lat) = ln(tan(45° + lat / 2)) in degrees; valid for the");
out.push("#                            peninsula, the Balearic Islands, Ceuta and Melilla");
out.push("#   inset N                  community N is drawn in an inset of its own (the Canary");
out.push("#                            Islands lie at the lower left, off their true place)");
out.push("#   community N NAME         a community, 1..19, followed by its rings");
out.push("#   ring X Y X Y ...         a closed ring (the last point joins the first); a ring lying");
out.push("#                            wholly inside another ring of its community is a hole in it");
out.push("#                            (an enclave of another community)");
const viewBox = svg.match(/viewBox="([^"]*)"/)[1].trim().split(/\s+/).map(Number);
out.push(`viewbox ${viewBox[2]} ${viewBox[3]}`);
out.push(`mercator ${ax.toFixed(5)} ${cx.toFixed(4)} ${by.toFixed(5)} ${dy.toFixed(4)}`);
out.push("inset 5");
let total = 0;
for (const [n, name, id] of communities) {
    out.push(`community ${n} ${name}`);
    const rs = id ? ringsById.get(id) : [drawn[n].map(project)];
    for (const r of rs) {
        out.push("ring " + r.map((p) => `${number(p[0])} ${number(p[1])}`).join(" "));
        total += r.length;
    }
}
writeFileSync(output, out.join("\n") + "\n");
console.log(`wrote ${output}: 19 communities, ${total} points`);
