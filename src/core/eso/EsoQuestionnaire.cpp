#include "core/eso/EsoQuestionnaire.h"

#include <algorithm>

#include "core/text/Text.h"

namespace senvara {

namespace {

constexpr int ContinuationRow = EsoCheckLength + 1;
constexpr int HelpWhenContinuing = 30;
constexpr int HelpOnStart = 31;

} // namespace

EsoQuestionnaire::EsoQuestionnaire(const Catalogue& catalogue, const EsoTables& tables, Session& session)
    : m_catalogue(catalogue), m_tables(tables), m_session(session), m_rows(EsoRowCapacity + 1),
      m_cells(EsoRowCapacity + 1)
{
}

int EsoQuestionnaire::questionCount() const
{
    return std::clamp(m_tables.EsoQuestions.count, 0, EsoRowCapacity);
}

void EsoQuestionnaire::chooseRun(EsoRun run)
{
    m_state.EsoQuestionnaireActive = true;
    m_state.EsoShortMode = run == EsoRun::Check;
    m_state.EsoRowCount = m_state.EsoShortMode ? EsoCheckLength : questionCount();
    m_state.EsoCanContinue = false;
}

void EsoQuestionnaire::chooseGmQuestionnaire()
{
    m_session.StudentName.clear();
    m_session.GmQuestionnaireRequested = true;
}

bool EsoQuestionnaire::restartQuestionDue() const
{
    return m_state.EsoQuestionnaireDone && m_state.EsoGridFilled;
}

EsoGridStart EsoQuestionnaire::start(bool startAgain)
{
    m_state.EsoResultsShown = false;
    if (restartQuestionDue()) {
        if (startAgain) {
            m_state.EsoQuestionnaireDone = false;
            m_state.EsoGridFilled = false;
            m_state.BorderlineNoticePending = true;
            m_session.StudentName.clear();
        } else {
            m_state.EsoRowCount = questionCount();
            m_state.EsoShortMode = false;
        }
    }

    EsoGridStart start;
    start.helpMessage = m_state.EsoCanContinue ? HelpWhenContinuing : HelpOnStart;
    start.gridRows = m_state.EsoRowCount + 1;
    if (!m_state.EsoGridFilled) {
        m_state.EsoGridFilled = true;
        start.filledNow = true;
        if (m_state.EsoCanContinue) {
            fillRows(ContinuationRow, questionCount(), start);
            start.topRow = std::clamp(ContinuationRow, 1, std::max(1, m_state.EsoRowCount));
        } else {
            m_filledRows = 0;
            fillRows(1, m_state.EsoRowCount, start);
        }
    } else if (m_filledRows < m_state.EsoRowCount) {
        fillRows(m_filledRows + 1, m_state.EsoRowCount, start);
    }
    return start;
}

void EsoQuestionnaire::fillRows(int first, int last, EsoGridStart& start)
{
    last = std::min(last, EsoRowCapacity);
    if (first > last) {
        return;
    }
    const TextList& questions = m_tables.EsoQuestions;
    for (int i = first; i <= last; ++i) {
        const auto index = static_cast<std::size_t>(i);
        // A row past the file's questions (a file of fewer than 35) is an
        // empty question of no type: it shows nothing and never changes.
        const std::string_view line = i <= questionCount() ? questions[index].view() : std::string_view();
        m_rows[index] = EsoRowFromQuestion(line);
        m_cells[index] = EsoGridCells{std::string(TrimRight(m_rows[index].text.view())), {}, {}};
    }
    start.firstFilled = first;
    start.lastFilled = last;
    m_filledRows = std::max(m_filledRows, last);
}

EsoArrowOutcome EsoQuestionnaire::continueAfterCheck()
{
    EsoArrowOutcome outcome;
    if (m_state.EsoCanContinue) {
        m_state.EsoQuestionnaireDone = false;
        m_state.EsoGridFilled = false;
        m_state.EsoShortMode = false;
        m_state.EsoRowCount = questionCount();
        outcome.grid = start();
    } else {
        close();
        m_session.GmQuestionnaireRequested = true;
        outcome.toFpGradoMedio = true;
    }
    return outcome;
}

void EsoQuestionnaire::close()
{
    m_state.EsoQuestionnaireActive = false;
    m_state.EsoQuestionnaireDone = true;
}

bool EsoQuestionnaire::answerByClick(int row)
{
    return answer(row, true);
}

bool EsoQuestionnaire::answerByEnter(int row)
{
    return answer(row, false);
}

bool EsoQuestionnaire::answer(int row, bool writeStars)
{
    if (row < 1 || row > m_state.EsoRowCount || row > EsoRowCapacity) {
        return false;
    }
    const auto index = static_cast<std::size_t>(row);
    EsoQuestionRow& r = m_rows[index];
    r.answer = CycleAnswer(r.answer, r.type);
    if (auto labels = SetAnswerLabels(m_catalogue.Texts, r.type)) {
        m_labels = std::move(*labels);
    }
    const auto value = static_cast<std::size_t>(std::clamp(r.answer, 0, 5));
    m_cells[index].label = m_labels.labels[value];
    if (writeStars) {
        m_cells[index].stars = m_labels.stars[value];
    }
    return true;
}

const EsoQuestionRow& EsoQuestionnaire::row(int row) const
{
    static const EsoQuestionRow none;
    return row >= 0 && row <= EsoRowCapacity ? m_rows[static_cast<std::size_t>(row)] : none;
}

const EsoGridCells& EsoQuestionnaire::cells(int row) const
{
    static const EsoGridCells none;
    return row >= 1 && row <= EsoRowCapacity ? m_cells[static_cast<std::size_t>(row)] : none;
}

std::array<std::string, 3> EsoQuestionnaire::headerCells() const
{
    return {std::string(m_catalogue.Texts.Named(52)), std::string(m_catalogue.Texts.Named(37)), "Not"};
}

const EsoResults& EsoQuestionnaire::showResults()
{
    if (m_state.EsoShortMode) {
        m_results = CheckResults(m_catalogue, m_tables, m_rows, m_state.EsoRowCount, m_state.BorderlineNoticePending);
        m_state.EsoCanContinue = m_results.canContinue;
    } else {
        m_results = CompleteResults(m_catalogue, m_tables, m_rows, m_state.EsoRowCount);
    }
    m_state.EsoResultsShown = true;
    return m_results;
}

void EsoQuestionnaire::backToGrid()
{
    m_state.EsoResultsShown = false;
}

int EsoQuestionnaire::areaOfResultLine(int line) const
{
    return m_state.EsoResultsShown ? AreaOfResultLine(m_results, line) : 0;
}

std::vector<std::string> EsoQuestionnaire::relatedTitlesOfLine(int line) const
{
    const int area = areaOfResultLine(line);
    return area != 0 ? RelatedTitles(m_catalogue, m_tables, area) : std::vector<std::string>{};
}

Printout EsoQuestionnaire::printout() const
{
    return BuildPrintLines(m_results, m_session.StudentName);
}

std::vector<std::string> EsoQuestionnaire::savedLines() const
{
    return EsoSavedLines(m_results, m_session.StudentName);
}

std::string EsoQuestionnaire::savedBytes() const
{
    return EsoSavedBytes(savedLines());
}

} // namespace senvara
