// The weighting documents of the public universities: for each degree a
// university teaches, the Bachillerato subjects that weigh 0,2 in the specific
// part of the PAU and those that weigh 0,1. The tables are illustrative: a
// degree's own subjects (grados.tsv) weigh 0,2, and the subjects that at least
// a third of the degrees of its branch weigh count 0,1 for it, which is how
// most universities built their tables for 2011-2012.
#include <algorithm>
#include <set>

#include "Model.h"

namespace senvara::edition {

namespace {

const char* BranchName(int branch)
{
    switch (branch) {
    case 1:
        return "Artes y Humanidades";
    case 2:
        return "Ciencias";
    case 3:
        return "Ciencias Sociales y Jurídicas";
    case 4:
        return "Ingeniería y Arquitectura";
    case 5:
        return "Ciencias de la Salud";
    default:
        return "";
    }
}

} // namespace

void CompileWeightingDocuments(CompileModel& model, Edition& edition, Problems& problems)
{
    if (model.degreeUniversities.empty() || model.universityNames.empty()) {
        return;
    }
    if (model.degreeUniversities.size() != model.degreeOrder.size() ||
        model.degreeSubjects.size() != model.degreeOrder.size() ||
        model.degreeBranch.size() != model.degreeOrder.size()) {
        problems.add("universidades-grados.tsv", 0, "the weighting documents need every degree's branch and subjects");
        return;
    }
    // Subjects that at least a third of the degrees of each branch weigh.
    std::map<int, std::map<std::string, int>> weighedBy;
    std::map<int, int> degreesOfBranch;
    for (std::size_t d = 0; d < model.degreeOrder.size(); ++d) {
        ++degreesOfBranch[model.degreeBranch[d]];
        for (const std::string& subject : model.degreeSubjects[d]) {
            ++weighedBy[model.degreeBranch[d]][subject];
        }
    }
    std::map<int, std::vector<std::string>> branchSubjects;
    for (const auto& [branch, counts] : weighedBy) {
        for (const auto& [subject, count] : counts) {
            if (3 * count >= degreesOfBranch[branch]) {
                branchSubjects[branch].push_back(subject);
            }
        }
    }
    std::vector<std::string> subjectOrder(model.subjectByName.size());
    for (const auto& [name, number] : model.subjectByName) {
        if (number >= 1 && static_cast<std::size_t>(number) <= subjectOrder.size()) {
            subjectOrder[static_cast<std::size_t>(number) - 1] = name;
        }
    }
    const auto bySubjectOrder = [&](std::vector<std::string>& names) {
        std::stable_sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) {
            return std::find(subjectOrder.begin(), subjectOrder.end(), a) <
                   std::find(subjectOrder.begin(), subjectOrder.end(), b);
        });
    };

    for (std::size_t u = 0; u < model.universityNames.size(); ++u) {
        const int line = static_cast<int>(u) + 1;
        if (model.privateUniversities.contains(line)) {
            continue; // private universities admit by their own tests, not by PAU weighting
        }
        WeightingDocument document;
        document.university = model.universityNames[u];
        document.fileName = "pdf/" + DocumentFileName(document.university);
        for (std::size_t d = 0; d < model.degreeOrder.size(); ++d) {
            const auto& teaching = model.degreeUniversities[d];
            if (std::find(teaching.begin(), teaching.end(), line) == teaching.end()) {
                continue;
            }
            WeightingRow row;
            row.degree = model.degreeOrder[d];
            row.branch = BranchName(model.degreeBranch[d]);
            row.high = model.degreeSubjects[d];
            for (const std::string& subject : branchSubjects[model.degreeBranch[d]]) {
                if (std::find(row.high.begin(), row.high.end(), subject) == row.high.end()) {
                    row.low.push_back(subject);
                }
            }
            bySubjectOrder(row.high);
            bySubjectOrder(row.low);
            document.rows.push_back(std::move(row));
        }
        if (!document.rows.empty()) {
            edition.weightingDocuments.push_back(std::move(document));
        }
    }
}

} // namespace senvara::edition
