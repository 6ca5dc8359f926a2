// Checks of universities, geography, centres, cut-off marks and maps.
#include "CheckState.h"

#include <cctype>
#include <fstream>

namespace senvara::edition::detail {

namespace {

std::string Where(int x, int y)
{
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

} // namespace

// The admissions screen lists every file of the "pdf" folder whose extension
// is ".pdf" in any case and opens the chosen one: each must be a whole PDF
// file named after a university of "LUGAR".
void Check::checkWeightingDocuments()
{
    namespace fs = std::filesystem;
    // is_directory reports false both when the folder is absent and when it cannot be inspected
    // (ec set). Either way the folder is reported only under requireAll, and m_weightingDocuments
    // is then left untouched.
    const fs::path folder = m_root / "pdf";
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        if (m_options.requireAll) {
            problem("pdf", 0, "missing: the admissions screen lists the weighting documents of this folder");
        }
        return;
    }
    // Holds the file name each LUGAR university's document must have: its name with trailing
    // blanks trimmed, converted to UTF-8 and passed through DocumentFileName. Universities are
    // indexed from 1. When LUGAR is not loaded the set stays empty and the naming check below is
    // skipped.
    std::set<std::string> universities;
    if (loaded("LUGAR")) {
        for (int u = 1; u <= m_catalogue->UniversityCount; ++u) {
            universities.insert(
                DocumentFileName(utf8(TrimRight(m_catalogue->UniversityNames[static_cast<std::size_t>(u)].view()))));
        }
    }
    int documents = 0;
    // With an error code, a folder that cannot be opened gives an empty iteration, so the loop
    // runs zero times and "holds no weighting document" is reported.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
        // The extension is upper-cased so that ".pdf", ".Pdf" and ".PDF" all match. Entries that
        // are not regular files are skipped even when their name ends in ".pdf".
        std::string extension = entry.path().extension().string();
        std::transform(extension.begin(), extension.end(), extension.begin(),
                       [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
        if (!entry.is_regular_file() || extension != ".PDF") {
            continue;
        }
        ++documents;
        // Problems name the file relative to the data root, e.g. "pdf/X.pdf".
        const std::string name = "pdf/" + entry.path().filename().string();
        // The whole file is read into memory. A file that cannot be opened reads as empty and so
        // fails the "%PDF-" test below.
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The last "%%EOF" marker must lie within 16 bytes of the end, which leaves room for
        // trailing line breaks. For a 1000-byte file ending in "%%EOF\r\n", end is 993 and 1000 -
        // 993 = 7 passes. A marker at 900 leaves 100 bytes after it and fails.
        const std::size_t end = bytes.rfind("%%EOF");
        if (!bytes.starts_with("%PDF-") || end == std::string::npos || bytes.size() - end > 16) {
            problem(name, 0, "is not a whole PDF file");
        }
        // The raw file name is compared exactly, letter case included, against the names built
        // from LUGAR.
        if (loaded("LUGAR") && !universities.contains(entry.path().filename().string())) {
            problem(name, 0, "is named after no university of LUGAR");
        }
    }
    if (documents == 0) {
        problem("pdf", 0, "holds no weighting document");
    }
    // The count is stored even when it is zero, but only when the folder exists.
    m_weightingDocuments = documents;
}

// Each table is checked only when its file is loaded. The weighting documents are checked between
// LUGAR and COMUINT, so their problems are reported in that order.
void Check::checkUniversities()
{
    const Catalogue& c = *m_catalogue;
    if (loaded("LUGAR")) {
        for (int u = 1; u <= c.UniversityCount; ++u) {
            // A community number must index one of the CommunityTotal communities; 0 or anything
            // larger is reported with the university's line number.
            const int community = c.UniversityCommunity(u);
            if (community < 1 || community > CommunityTotal) {
                problem("LUGAR", u, "community " + std::to_string(community) + " out of 1..19");
            }
            if (IsBlank(c.UniversityNames[static_cast<std::size_t>(u)].view()) ||
                c.UniversityHosts[static_cast<std::size_t>(u)].empty()) {
                problem("LUGAR", u, "university without a name or a web host");
            }
        }
    }
    checkWeightingDocuments();
    if (loaded("COMUINT")) {
        // The line count must equal CommunityTotal exactly. The lines that are present are still
        // checked one by one for an empty address, even when the count is wrong.
        if (c.CommunityWebAddresses.count != CommunityTotal) {
            problem("COMUINT", 0, "needs one line for each of the 19 communities");
        }
        for (int k = 1; k <= c.CommunityWebAddresses.count; ++k) {
            if (c.CommunityWebAddresses[static_cast<std::size_t>(k)].empty()) {
                problem("COMUINT", k, "community without a web address");
            }
        }
    }
    if (loaded("dobles")) {
        const DoubleDegreeTable& d = c.DoubleDegrees;
        // Slot 0 of memberCounts holds double degrees read before any group was opened, and it
        // must stay empty.
        if (d.memberCounts[0] > 0) {
            problem("dobles", 0, "double degrees before the first group");
        }
        std::set<int> codes;
        // Group codes must be unique across groups. Each further use of a code is reported
        // separately, so a code used three times gives two problems.
        for (int g = 1; g <= d.count; ++g) {
            if (!codes.insert(d.groupCodes[static_cast<std::size_t>(g)]).second) {
                problem("dobles", 0,
                        "group code " + std::to_string(d.groupCodes[static_cast<std::size_t>(g)]) + " is used twice");
            }
            for (int m = 1; m <= d.memberCounts[static_cast<std::size_t>(g)]; ++m) {
                const DoubleDegreeMember& member = d.members[static_cast<std::size_t>(g)][static_cast<std::size_t>(m)];
                // A degree code of 0 in either half of a pair marks a code that matched no degree.
                if (member.firstDegree == 0 || member.secondDegree == 0) {
                    problem("dobles", 0,
                            "double degree " + std::to_string(m) + " of university " + std::to_string(g) +
                                " names a degree code that no degree has");
                }
            }
        }
    }
}

void Check::checkGeography()
{
    const Catalogue& c = *m_catalogue;
    if (loaded("COMUNIDA")) {
        const TextList& list = c.CommunityList;
        // At least the CommunityTotal header lines must be present before place lines can be
        // counted. Otherwise the rest of COMUNIDA's checks are skipped.
        if (list.count < CommunityTotal) {
            problem("COMUNIDA", 0, "needs the 19 communities first");
        } else {
            // Community k's places are numbered from its first place on, one per
            // place line (a community without place lines is one place).
            std::array<int, CommunityTotal + 1> places{};
            // Lines after the community headers are place lines. Their first two columns name a
            // community, and each valid line adds one place to that community.
            for (int n = CommunityTotal + 1; n <= list.count; ++n) {
                const auto k = ParseNumericField(Columns(list[static_cast<std::size_t>(n)].view(), 1, 2));
                if (!k || *k < 1 || *k > CommunityTotal) {
                    problem("COMUNIDA", n, "a place line begins with its community number 1..19");
                } else {
                    places[static_cast<std::size_t>(*k)]++;
                }
            }
            // Each community's first place must follow on from the previous community's places. If
            // community 1 has 3 place lines and community 2 has none, the required first places
            // are 1, 4 and 5: community 2 still counts as one place through the max with 1.
            int expected = 1;
            for (int k = 1; k <= CommunityTotal; ++k) {
                const auto first = ParseNumericField(Columns(list[static_cast<std::size_t>(k)].view(), 1, 2));
                if (!first || *first != expected) {
                    problem("COMUNIDA", k, "the community's first place should be " + std::to_string(expected));
                }
                expected += std::max(places[static_cast<std::size_t>(k)], 1);
            }
            // After the loop, expected is one past the last place, so expected - 1 is the total
            // number of places. It must equal MapZoneTotal.
            if (expected - 1 != MapZoneTotal) {
                problem("COMUNIDA", 0, "the places add up to " + std::to_string(expected - 1) + ", the map has 64");
            }
        }
    }
    if (loaded("comarcas")) {
        std::set<int> keys;
        // The set drops duplicate keys. A set as large as keyedLines, with smallest key 1 and
        // largest 41, holds exactly 1..41 when keyedLines is 41.
        for (std::size_t n = 1; n <= DistrictTable::keyedLines; ++n) {
            keys.insert(c.DistrictNames.keys[n]);
        }
        if (keys.size() != DistrictTable::keyedLines || *keys.begin() != 1 || *keys.rbegin() != 41) {
            problem("comarcas", 0, "the first 41 lines must number the districts 1..41, each once");
        }
        // Entries beyond keyedLines are Barcelona areas, and at least one must follow.
        if (c.DistrictNames.count <= static_cast<int>(DistrictTable::keyedLines)) {
            problem("comarcas", 0, "no area of Barcelona follows the 41 districts");
        }
    }
    if (loaded("comarcasm")) {
        for (std::size_t z = 1; z <= GroupedDistrictTable::zones; ++z) {
            // Slot 0 of each zone's member list is read as that zone's line count; zones run from
            // 1 to zones.
            if (c.DistrictNames2.members[z][0] == 0) {
                problem("comarcasm", 0, "zone " + std::to_string(z) + " has no line");
            }
        }
    }
}

// Maps (centre list number, place key) to a community. Community k owns the places from the number
// in columns 1-2 of its header line up to, but not including, the next community's first place.
// The last community runs to MapZoneTotal. Each place's code from DefaultMapZoneCodes gives a
// digit, which selects the centre list, and a key character. For example, if community 3 starts at
// place 7 and community 4 at place 10, the codes at indices 6, 7 and 8 map to community 3.
std::map<std::pair<int, char>, int> Check::communityOfKey() const
{
    std::map<std::pair<int, char>, int> communities;
    const TextList& list = m_catalogue->CommunityList;
    for (int k = 1; k <= CommunityTotal && k <= list.count; ++k) {
        const auto first = ParseNumericField(Columns(list[static_cast<std::size_t>(k)].view(), 1, 2));
        const auto next = k < CommunityTotal && k + 1 <= list.count
                              ? ParseNumericField(Columns(list[static_cast<std::size_t>(k + 1)].view(), 1, 2))
                              : std::optional<std::int32_t>(MapZoneTotal + 1);
        // An unparsable first or next place becomes 0, and the loop then assigns nothing. The
        // MapZoneTotal cap keeps the index inside the code table. A code seen twice keeps the
        // later community.
        for (int place = first.value_or(0); place >= 1 && place < next.value_or(0) && place <= MapZoneTotal; ++place) {
            const std::string_view code = DefaultMapZoneCodes[static_cast<std::size_t>(place - 1)];
            communities[{code[0] - '0', code[1]}] = k;
        }
    }
    return communities;
}

void Check::checkCentres()
{
    const Catalogue& c = *m_catalogue;
    if (!loaded("COMUNIDA")) {
        return;
    }
    // The map is built from COMUNIDA alone, which is why that file is required here.
    const auto communities = communityOfKey();
    // Which communities teach each title: by table, title number -> communities.
    std::array<std::map<int, std::set<int>>, 3> taught;
    const std::array<const std::array<TitlesByCentre, 4>*, 3> tables = {&c.GmTitlesByCentre, &c.GsTitlesByCentre,
                                                                        &c.PcpiTitlesByCentre};
    const std::array<const char*, 3> tableNames = {"datluggm", "datluggs", "datlugip"};
    const auto isTitle = [&](std::size_t table, int t) {
        if (table == 2) {
            const int line = t + 9;
            return t >= 1 && line <= c.PcpiLines.count && c.PcpiLines[static_cast<std::size_t>(line)].at(1) != '-';
        }
        const TextList& lines = table == 0 ? c.FpGmLines : c.FpGsLines;
        return t >= 1 && t <= lines.count && lines[static_cast<std::size_t>(t)].at(0) != '-';
    };
    // The list number k is also the digit that communityOfKey reads from the place codes.
    for (int k = 1; k <= 4; ++k) {
        const std::string name = "LU" + std::to_string(k);
        if (!loaded(name)) {
            continue;
        }
        const TextList& list = c.CentreList(k);
        for (int n = 1; n <= list.count; ++n) {
            // The first character of a centre line is its place key. A key with no place in this
            // list is reported, and that centre is left out of every title check.
            const char key = list[static_cast<std::size_t>(n)].at(0);
            const auto community = communities.find({k, key});
            if (community == communities.end()) {
                problem(name, n, std::string("key \"") + key + "\" is no place of this centre list");
                continue;
            }
            for (std::size_t t = 0; t < tables.size(); ++t) {
                if (!loaded(tableNames[t])) {
                    continue;
                }
                // Each list's table keeps 26 ints per centre: a count followed by 25 title slots.
                // So centre 3's record starts at index 52, and a count above 25 cannot fit in its
                // record.
                const std::int32_t count =
                    (*tables[t])[static_cast<std::size_t>(k - 1)].values[static_cast<std::size_t>(n - 1) * 26];
                if (count < 0 || count > 25) {
                    problem(tableNames[t], n,
                            name + ": a centre's title count " + std::to_string(count) + " is out of 0..25");
                }
                // Every listed title must exist in its catalogue. Each valid title records the
                // centre's community, and these records feed the coverage check at the end.
                for (const std::int32_t title :
                     (*tables[t])[static_cast<std::size_t>(k - 1)].titles(static_cast<std::size_t>(n))) {
                    if (!isTitle(t, title)) {
                        problem(tableNames[t], n,
                                name + ": " + std::to_string(title) + " is not a title of its catalogue");
                    } else {
                        taught[t][title].insert(community->second);
                    }
                }
            }
        }
        // The start-up adjustments read Madrid's zone codes in LU2 from the first
        // key-8 line to the next key-D line, and Catalonia's district codes in LU4
        // from the first key-5 line on: every centre of those places must lie there.
        const int special = k == 2 ? 13 : k == 4 ? 9 : 0;
        if (special != 0) {
            // The range starts at the first line whose key is '8' in LU2, or '5' or 'A' in LU4. In
            // LU2 it ends just before the first 'D' line after that start. In LU4, and in LU2
            // without such a line, it runs to the list's end.
            int first = 0;
            int end = list.count;
            for (int n = 1; n <= list.count; ++n) {
                const char key = list[static_cast<std::size_t>(n)].at(0);
                if (first == 0 && (k == 2 ? key == '8' : (key == '5' || key == 'A'))) {
                    first = n;
                } else if (k == 2 && first != 0 && key == 'D' && end == list.count) {
                    end = n - 1;
                }
            }
            for (int n = 1; n <= list.count; ++n) {
                const auto community = communities.find({k, list[static_cast<std::size_t>(n)].at(0)});
                if (community != communities.end() && community->second == special &&
                    (first == 0 || n < first || n > end)) {
                    problem(name, n,
                            "this centre lies outside the lines whose district or zone codes are read at start-up");
                }
            }
        }
    }
    // Each existing GM or GS title must be taught in at least 3 communities, and each PCPI title
    // in at least 2. Communities are counted only from the LU lists that are loaded.
    const std::array<int, 3> wanted = {3, 3, 2};
    for (std::size_t t = 0; t < tables.size(); ++t) {
        if (!loaded(tableNames[t])) {
            continue;
        }
        // PCPI titles are the lines after the first nine, so 20 lines give titles 1..11. Titles
        // marked absent with '-' are skipped by isTitle.
        const int titles = t == 2 ? c.PcpiLines.count - 9 : (t == 0 ? c.FpGmLines : c.FpGsLines).count;
        for (int title = 1; title <= titles; ++title) {
            const auto found = taught[t].find(title);
            const int n = found == taught[t].end() ? 0 : static_cast<int>(found->second.size());
            if (isTitle(t, title) && n < wanted[t]) {
                problem(tableNames[t], 0,
                        "title " + std::to_string(title) + " is taught in " + std::to_string(n) +
                            " communities, fewer than " + std::to_string(wanted[t]));
            }
        }
    }
}

void Check::checkMarks()
{
    const Catalogue& c = *m_catalogue;
    if (!loaded("datcarn") || !loaded(lang("carreran"))) {
        return;
    }
    // values[0] lists the universities of each degree and values[2] their cut-off marks, both
    // indexed by degree from 0. In both, element 0 is a count and entries 1..count follow.
    const auto& universities = c.CutoffTables.values[0];
    const auto& marks = c.CutoffTables.values[2];
    for (std::size_t d = 1; d <= CutoffTableSet::records; ++d) {
        const auto& list = universities[d - 1];
        const auto& mark = marks[d - 1];
        // Records past the last degree of carreran must have zero counts in both tables.
        if (static_cast<int>(d) > c.DegreeCount()) {
            if (list[0] != 0 || mark[0] != 0) {
                problem("datcarn", static_cast<int>(d), "record beyond the degrees of carreran is not empty");
            }
            continue;
        }
        const std::string name = utf8(TrimRight(c.DegreeNames[d].view()));
        // A count of 0, or one above 100, means no usable list. The loop below reads at most 100
        // entries.
        if (list[0] == 0 || list[0] > 100) {
            problem("datcarn", static_cast<int>(d), "degree \"" + name + "\" is taught at no university");
        }
        // Mark i belongs to university i, so both counts must agree.
        if (mark[0] != list[0]) {
            problem("datcarn", static_cast<int>(d), "degree \"" + name + "\": the marks do not match its universities");
        }
        std::set<int> seen;
        for (std::size_t i = 1; i <= std::min<std::size_t>(list[0], 100); ++i) {
            // University numbers must start at 1 and may not repeat within one degree. The upper
            // limit, UniversityCount, is checked only when LUGAR is loaded.
            if (list[i] < 1 || (loaded("LUGAR") && list[i] > c.UniversityCount) || !seen.insert(list[i]).second) {
                problem("datcarn", static_cast<int>(d),
                        "degree \"" + name + "\": university " + std::to_string(list[i]) + " is unknown or repeated");
            }
            // Marks are stored in tenths: 87 is 8.7, and the accepted range 50..140 is 5.0..14.0.
            // The value 10 stands for "no mark".
            if (mark[i] != 10 && (mark[i] < 50 || mark[i] > 140)) {
                problem("datcarn", static_cast<int>(d),
                        "degree \"" + name + "\": mark " + std::to_string(mark[i]) +
                            " is neither 5.0..14.0 nor \"no mark\"");
            }
        }
    }
}

// The program shows the picture and hit-tests the grid at the mouse's pixel
// (column X of the grid is pixel column X of the picture; pixel row and column
// 0 are never tested), so both must draw the same regions: the grid's region 0
// is sea (or the frame of an inset) in the picture and every other region is
// land, two neighbouring pixels of different regions never share a colour (a
// click on either side of a border the student sees lands on the region drawn
// there), and a region is painted in at most three colours (fill, coast, border).
void Check::checkPictureAgainstGrid(const std::string& name, const maps::Picture& picture, const MapHitTableSet& grids,
                                    MapHitTableSet::Map map)
{
    int seaMismatches = 0;
    int sharedBorders = 0;
    std::string firstSea;
    std::string firstBorder;
    // The distinct RGB colours of each land region's pixels, gathered for the three-colour rule.
    std::map<int, std::set<std::tuple<int, int, int>>> colours;
    const auto key = [](maps::Rgb c) { return std::tuple<int, int, int>(c.r, c.g, c.b); };
    for (int x = 1; x < picture.width(); ++x) {
        for (int y = 1; y < picture.height(); ++y) {
            // The grid is indexed with the picture's own x and y, with no offset.
            const int region = grids.at(map, x, y);
            const maps::Rgb colour = picture.at(x, y);
            const bool sea = colour == maps::SeaColour || colour == maps::InsetFrameColour;
            // Every mismatch is counted, but the post-increment records a description only for the
            // first one.
            if (sea != (region == 0) && seaMismatches++ == 0) {
                firstSea = Where(x, y) + " is " +
                           (region == 0 ? "land in the picture and sea on the grid"
                                        : "sea in the picture and region " + std::to_string(region) + " on the grid");
            }
            if (region != 0) {
                colours[region].insert(key(colour));
            }
            // Only the right and lower neighbours are compared, so each adjacent pair is tested
            // once, and pairs past the last row or column are skipped. Pairs that involve sea are
            // not compared.
            for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
                if (x + dx >= picture.width() || y + dy >= picture.height()) {
                    continue;
                }
                const int other = grids.at(map, x + dx, y + dy);
                if (region != 0 && other != 0 && other != region && picture.at(x + dx, y + dy) == colour &&
                    sharedBorders++ == 0) {
                    firstBorder = Where(x, y) + " (region " + std::to_string(region) + ") and its neighbour (region " +
                                  std::to_string(other) + ")";
                }
            }
        }
    }
    if (seaMismatches > 0) {
        problem(name, 0,
                std::to_string(seaMismatches) + " pixels disagree with \"puntos3\" about the sea, first " + firstSea);
    }
    if (sharedBorders > 0) {
        problem(name, 0,
                std::to_string(sharedBorders) + " pixel pairs of different regions share a colour, first " +
                    firstBorder);
    }
    for (const auto& [region, used] : colours) {
        if (used.size() > 3) {
            problem(name, 0,
                    "region " + std::to_string(region) + " is painted in " + std::to_string(used.size()) +
                        " colours: its pixels do not follow the grid");
        }
    }
}

// The map pictures and their hit grids: the program hit-tests the pictures
// with the grids of "puntos3" and draws the stars at fixed points, so each
// region must be on its grid and each star on its own community.
void Check::checkMaps()
{
    // All three pictures are 281 pixels wide. A rule gives each picture's height and the grid it
    // is hit-tested with.
    struct PictureRule {
        const char* name;
        int height;
        MapHitTableSet::Map map;
    };
    std::vector<std::pair<PictureRule, maps::Picture>> pictures;
    for (const PictureRule rule : {PictureRule{"mapa", 196, MapHitTableSet::Map::Communities},
                                   PictureRule{"mapac", 220, MapHitTableSet::Map::Districts},
                                   PictureRule{"mapam", 220, MapHitTableSet::Map::Zones}}) {
        const FileContent content = m_folder.read(rule.name);
        // A missing picture is reported only under requireAll. Any other read failure is always
        // reported.
        if (content.status == FileContent::Status::Missing) {
            if (m_options.requireAll) {
                problem(rule.name, 0, "missing");
            }
            continue;
        }
        if (content.status != FileContent::Status::Ok) {
            problem(rule.name, 0, "cannot be read: " + content.reason);
            continue;
        }
        // BmpSize gives width 0 for anything that is not a 24-bit BMP. Only pictures with the
        // right size that ReadBmp decodes are compared with the grids later.
        const auto [width, height] = maps::BmpSize(content.bytes);
        if (width == 0) {
            problem(rule.name, 0, "is not a 24-bit BMP picture");
        } else if (width != 281 || height != rule.height) {
            problem(rule.name, 0,
                    "is " + std::to_string(width) + " x " + std::to_string(height) + " pixels, the map is 281 x " +
                        std::to_string(rule.height));
        } else if (auto picture = maps::ReadBmp(content.bytes)) {
            pictures.emplace_back(rule, std::move(*picture));
        }
    }
    // Without puntos3 none of the grid checks run, though the pictures have already been
    // size-checked.
    if (!has("puntos3")) {
        return;
    }
    auto grids = std::make_unique<MapHitTableSet>();
    if (const ReadStatus status = ReadMapHitTables(m_folder, "puntos3", *grids); !status.ok()) {
        problem("puntos3", 0, utf8(status.error().message));
        return;
    }
    using Map = MapHitTableSet::Map;
    // District entries beyond 41 are the areas of Barcelona, which the list
    // opened by district 37 offers; the grid may name them too.
    const int districts = loaded("comarcas") ? std::max(m_catalogue->DistrictNames.count, 41) : 41;
    struct GridRule {
        Map map;
        const char* what;
        int rows;
        int highest;  // the highest region number
        int required; // regions 1..required must each have a pixel
    };
    for (const GridRule rule :
         {GridRule{Map::Communities, "community", 196, CommunityTotal, CommunityTotal},
          GridRule{Map::Districts, "district", 220, districts, 41}, GridRule{Map::Zones, "zone", 220, 28, 28}}) {
        // One flag for each grid value 0..255, set whenever a pixel holds that value.
        std::vector<bool> seen(256, false);
        int wrong = 0;
        std::string first;
        // The whole grid is scanned, columns 1..281 and rows 1..rows. The wrong values are
        // counted, and only the first one is described.
        for (int x = 1; x <= 281; ++x) {
            for (int y = 1; y <= rule.rows; ++y) {
                const int v = grids->at(rule.map, x, y);
                seen[static_cast<std::size_t>(v)] = true;
                if (v > rule.highest && wrong++ == 0) {
                    first = Where(x, y) + " holds " + std::to_string(v);
                }
            }
        }
        if (wrong > 0) {
            problem("puntos3", 0,
                    std::string("the ") + rule.what + " grid has " + std::to_string(wrong) + " values beyond region " +
                        std::to_string(rule.highest) + ", first " + first);
        }
        for (int r = 1; r <= rule.required; ++r) {
            if (!seen[static_cast<std::size_t>(r)]) {
                problem("puntos3", 0, std::string(rule.what) + " " + std::to_string(r) + " has no pixel on its grid");
            }
        }
    }
    for (const auto& [rule, picture] : pictures) {
        checkPictureAgainstGrid(rule.name, picture, *grids, rule.map);
    }
    for (int c = 1; c <= CommunityTotal; ++c) {
        // The stars are drawn at fixed points, so each star's grid cell must hold its own
        // community number.
        const MapPoint star = CommunityStarPoints[static_cast<std::size_t>(c - 1)];
        if (const int v = grids->at(Map::Communities, star.x, star.y); v != c) {
            problem("puntos3", 0,
                    "the star of community " + std::to_string(c) + " at (" + std::to_string(star.x) + ", " +
                        std::to_string(star.y) + ") lies on region " + std::to_string(v));
        }
        // The initial-programme screen hit-tests rectangles with the mouse
        // moved by (5, 90); their centres must fall on the community as well.
        const MapRect& r = CommunityHitRects[static_cast<std::size_t>(c - 1)];
        // For a rectangle with left 100, right 120, top 200 and bottom 220, the centre (110, 210)
        // becomes grid cell (105, 120). Integer division rounds the centre down.
        const int x = (r.left + r.right) / 2 - 5;
        const int y = (r.top + r.bottom) / 2 - 90;
        if (const int v = grids->at(Map::Communities, x, y); v != c) {
            problem("puntos3", 0,
                    "the hit rectangle of community " + std::to_string(c) + " has its centre (" + std::to_string(x) +
                        ", " + std::to_string(y) + ") on region " + std::to_string(v));
        }
    }
}

} // namespace senvara::edition::detail
