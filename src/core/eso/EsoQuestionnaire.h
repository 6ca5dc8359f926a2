#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/app/Session.h"
#include "core/data/Catalogue.h"
#include "core/data/EsoLoading.h"
#include "core/eso/EsoScoring.h"

namespace senvara {

// The two runs over the question file.
enum class EsoRun {
    Complete, // every question (`BotCuestio1`)
    Check,    // the study-habits check, questions 1..35 (`BotCuestio3`)
};

// The state of the questionnaire, kept while the student leaves the screen
// and comes back. The screen's creation starts it as below.
struct EsoRunState {
    bool EsoQuestionnaireActive = false;
    int EsoRowCount = 0;               // rows in the current run
    bool EsoShortMode = false;         // the run is the 35-question check
    bool EsoCanContinue = false;       // the last check graded 5.0 or more
    bool EsoGridFilled = false;        // the grid holds questions
    bool EsoQuestionnaireDone = false; // Acabar was pressed at least once
    bool EsoResultsShown = false;
    bool BorderlineNoticePending = true;
};

// What the grid shows of a row: the question, the answer's label and its
// stars (`Gcuestio` columns 0, 1 and 2).
struct EsoGridCells {
    std::string question;
    std::string label;
    std::string stars;
    friend bool operator==(const EsoGridCells&, const EsoGridCells&) = default;
};

// What Start asks of the grid.
struct EsoGridStart {
    int gridRows = 1;       // EsoRowCount + 1: the header row and the run's rows
    int topRow = 1;         // 36 when the run continues after the check
    bool filledNow = false; // the grid was filled now: write the header cells and give it the focus
    int firstFilled = 0;    // rows filled now with fresh questions (answer 1, empty label and stars);
    int lastFilled = -1;    // none when lastFilled < firstFilled
    int helpMessage = 31;   // 30 when the last check let the student continue
};

// What the arrow after the check leads to.
struct EsoArrowOutcome {
    bool toFpGradoMedio = false; // the grade was under 5.0: the FP Grado Medio questionnaire opens
    EsoGridStart grid;           // otherwise the grid goes on at question 36
};

// The questionnaire's run: the grid rows and their answers, the flags that
// move the screen between its steps, and the results on show. The tables are
// borrowed and must outlive it; the session's StudentName and
// GmQuestionnaireRequested are the only shared values it changes.
class EsoQuestionnaire {
public:
    EsoQuestionnaire(const Catalogue& catalogue, const EsoTables& tables, Session& session);

    // `EsoQuestionCount`: the questions of "CUESTION" (at most 1100).
    [[nodiscard]] int questionCount() const;

    // --- Runs ---

    // `BotCuestio1Click` and `BotCuestio3Click`, before Start: the complete
    // run has EsoRowCount = EsoQuestionCount, the check 35 rows and
    // EsoShortMode; both clear EsoCanContinue.
    void chooseRun(EsoRun run);
    // `BotCuestio2Click`: the FP Grado Medio questionnaire instead; the
    // student's name is forgotten.
    void chooseGmQuestionnaire();

    // Start asks UiTexts 329 (start again?) first: Acabar was pressed once and
    // the grid holds questions.
    [[nodiscard]] bool restartQuestionDue() const;

    // Start. When the question was due, `startAgain` is its answer: Yes clears
    // the run (fresh answers, the student's name forgotten, the borderline
    // notice pending again); any other answer goes on as the complete
    // questionnaire with the answers kept. An empty grid is filled: rows
    // 36..EsoQuestionCount when the last check let the student continue
    // (rows 1..35 keep their answers), else rows 1..EsoRowCount.
    //
    // A grid filled for the check and kept for the complete questionnaire
    // gets its missing rows filled too, so that every row of the run can be
    // answered; rows already filled keep their answers.
    EsoGridStart start(bool startAgain = false);

    // `BotContinuarClick`: after a check of 5.0 or more the run becomes the
    // complete questionnaire and Start fills rows 36 onward; otherwise Close,
    // and the FP Grado Medio screen opens on its questionnaire.
    EsoArrowOutcome continueAfterCheck();

    // Close (`acabarCuesClick` and the arrow to FP Grado Medio): the
    // questionnaire is no longer active and counts as done.
    void close();

    // --- Answering ---

    // `GcuestioMouseDown` on row r (1..EsoRowCount): the next answer, its
    // label and its stars. `GcuestioKeyPress` with Enter: the next answer and
    // its label; the stars cell keeps its old mark until the row is clicked.
    // False, and nothing changes, for a row outside the run.
    bool answerByClick(int row);
    bool answerByEnter(int row);

    [[nodiscard]] const EsoQuestionRow& row(int row) const;
    [[nodiscard]] const EsoQuestionRows& rows() const { return m_rows; }
    // What the grid shows of row 1..1100 (empty outside).
    [[nodiscard]] const EsoGridCells& cells(int row) const;
    // The header cells: UiTexts 52, UiTexts 37 and "Not".
    [[nodiscard]] std::array<std::string, 3> headerCells() const;

    // --- Results ---

    // `BotResCuesClick` while the grid shows: computes the results of the run
    // (the check's 13 lines, or the complete results) and shows them.
    const EsoResults& showResults();
    // `BotResCuesClick` while the results show: back to the grid.
    void backToGrid();
    [[nodiscard]] const EsoResults& results() const { return m_results; }

    // The area of result line `line` when the complete results show and the
    // line is one of 17..22; 0 otherwise (no line of the check reacts).
    [[nodiscard]] int areaOfResultLine(int line) const;
    // `ListresCuesClick`: the titles related to the area of that line, or
    // nothing when the line shows no area.
    [[nodiscard]] std::vector<std::string> relatedTitlesOfLine(int line) const;

    // --- Printing and saving ---

    // The results printout with the session's student name (ask it first:
    // StudentNameNeeded).
    [[nodiscard]] Printout printout() const;
    [[nodiscard]] std::vector<std::string> savedLines() const;
    [[nodiscard]] std::string savedBytes() const;

    [[nodiscard]] const EsoRunState& state() const { return m_state; }

private:
    void fillRows(int first, int last, EsoGridStart& start);
    bool answer(int row, bool writeStars);

    const Catalogue& m_catalogue;
    const EsoTables& m_tables;
    Session& m_session;

    EsoRunState m_state;
    EsoQuestionRows m_rows;
    std::vector<EsoGridCells> m_cells;
    int m_filledRows = 0;    // rows 1..m_filledRows of the grid hold questions
    AnswerLabelSet m_labels; // `AnswerLabels` and `AnswerStars`, kept for types without labels
    EsoResults m_results;
};

} // namespace senvara
