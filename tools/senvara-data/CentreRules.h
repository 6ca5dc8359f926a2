#pragma once

// What the sources say about the illustrative centres (localities and their
// features, telephone prefixes, how widely and where each title is taught)
// and the rules that both the compiler and the checker apply to them.
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Model.h"
#include "Source.h"

namespace senvara::edition {

// The three tables of what the centres teach: "datluggm", "datluggs", "datlugip".
enum class Grade { Medio, Superior, Programme };

// The width of a place's locality field: 35 characters for the eight places
// whose localities are long, 17 for the others.
std::size_t LocalityWidth(std::string_view placeCode);

// A locality of localidades.tsv.
struct LocalitySource {
    int line = 0;
    int place = 0;
    std::string name; // Windows-1252, as the centre lines carry it
    int weight = 1;
    std::string district;           // Cataluña and Madrid: the comarca or zone code; else empty
    std::set<std::string> features; // UTF-8 words: "capital", "puerto", "vino"...

    [[nodiscard]] bool has(std::string_view feature) const { return features.contains(std::string(feature)); }
};

// How widely a title is taught, from the most to the least.
enum class Offer { General, VeryCommon, Common, Medium, Scarce, Rare };

// A line of oferta.tsv.
struct OfferRule {
    int line = 0;
    Grade grade = Grade::Medio;
    std::string title; // UTF-8, as its catalogue names it
    Offer offer = Offer::Medium;
    std::vector<std::string> where; // features of which one is enough; empty: anywhere
};

// Whether a centre of the locality may teach a title of the rule.
bool Allows(const OfferRule& rule, const LocalitySource& locality);

// The rule's places in words: "puerto", "vino o aceite".
std::string WhereText(const OfferRule& rule);

// The sources, each read and checked line by line; nullopt when the file does
// not exist. Places are those of lugares.tsv (number, map code, community).
std::optional<std::vector<LocalitySource>>
ReadLocalitySources(const std::filesystem::path& root, const std::vector<PlaceSource>& places, Problems& problems);
std::optional<std::map<int, std::string>> ReadPrefixSources(const std::filesystem::path& root, Problems& problems);
std::optional<std::vector<OfferRule>> ReadOfferSources(const std::filesystem::path& root, Problems& problems);

// The example telephone of a place: its prefix followed by "X" up to nine
// characters ("976XXXXXX"), which nobody can dial.
std::string ExampleTelephone(std::string_view prefix);

// What a centre is, which decides the kinds of name it may take.
enum class CentreRole {
    Integrated, // an integrated FP centre: the widest offer
    School,     // a public secondary school
    Private,
};

// The kinds a centre of the role takes in the community, preferred first
// (the later ones are shorter, for narrow name fields): "CIFP", "IES"...
const std::vector<std::string>& CentreKinds(CentreRole role, int community);

// The namesakes for such a centre, UTF-8: the community's own first, then
// those common everywhere (a private centre has its own list).
const std::vector<std::string>& RegionalNamesakes(CentreRole role, int community);
const std::vector<std::string>& CommonNamesakes(CentreRole role);

// Namesakes of at most five letters, for the narrow name fields of the places
// with long localities (Catalan ones in Cataluña).
const std::vector<std::string>& ShortNamesakes(int community);

// Whether a Windows-1252 centre name is a kind followed by one of the
// namesakes above, whole: a cut name ("IES Nort", "Institut Calderón de la
// Ba") is not.
bool IsCentreName(std::string_view name);

} // namespace senvara::edition
