// The confirm dialog TForm4: its components and captions, how each way of
// closing it answers, the plain form every use starts from, and the scripted
// answers of the test driver.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <memory>

#include "core/app/Session.h"
#include "core/data/Catalogue.h"
#include "core/data/Files.h"
#include "core/data/UiTexts.h"
#include "gui/common/ConfirmDialog.h"

using namespace senvara;

namespace {

enum class Close { Escape, Enter, ClickYes, ClickNo, CloseWindow };

void Perform(ConfirmDialog& dialog, Close how)
{
    QWidget* target = dialog.nameEdit()->isVisible() ? static_cast<QWidget*>(dialog.nameEdit()) : &dialog;
    switch (how) {
    case Close::Escape:
        QTest::keyClick(target, Qt::Key_Escape);
        break;
    case Close::Enter:
        QTest::keyClick(target, Qt::Key_Return);
        break;
    case Close::ClickYes:
        QTest::mouseClick(dialog.yesButton(), Qt::LeftButton);
        break;
    case Close::ClickNo:
        QTest::mouseClick(dialog.noButton(), Qt::LeftButton);
        break;
    case Close::CloseWindow:
        dialog.close();
        break;
    }
}

} // namespace

Q_DECLARE_METATYPE(Close)
Q_DECLARE_METATYPE(Messages::Answer)

class ConfirmDialogTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        m_catalogue = MakeCatalogue();
        DataFolder edition(SENVARA_EDITION_DIR);
        ReadLog log;
        QVERIFY(LoadUiTexts(edition, log, "", m_catalogue->Texts).ok());
        m_catalogue->Texts.CopyNamedTexts();
        m_session.CentreName = "IES Jorge Manrique";
        m_session.CentreName += '\xB7'; // a Windows-1252 letter in the title
    }

    void componentsAndCaptions()
    {
        ConfirmDialog dialog(*m_catalogue, m_session);
        QCOMPARE(dialog.objectName(), QStringLiteral("TForm4"));
        QCOMPARE(dialog.size(), QSize(382, 144));
        QCOMPARE(dialog.palette().color(QPalette::Window), QColor(253, 236, 192));
        QCOMPARE(dialog.findChild<QLabel*>("LabelNombre"), dialog.question());
        QVERIFY(dialog.findChild<QLabel*>("LabelNombre2")->isHidden());
        QVERIFY(dialog.findChild<QLineEdit*>("EditNombre")->isHidden());
        auto* yes = dialog.findChild<QPushButton*>("ShadowSi");
        auto* no = dialog.findChild<QPushButton*>("ShadowNo");
        QVERIFY(yes && no);
        QCOMPARE(yes->text(), QStringLiteral("Sí"));
        QCOMPARE(no->text(), QStringLiteral("No"));
        QVERIFY(yes->isDefault());
        QVERIFY(!no->isDefault());
        for (QWidget* child : dialog.findChildren<QWidget*>()) {
            QVERIFY2(QRect(QPoint(0, 0), dialog.size()).contains(child->geometry()), qPrintable(child->objectName()));
        }
        dialog.setQuestion(QStringLiteral("¿Quieres salir?"));
        QTimer::singleShot(0, &dialog, [&] { Perform(dialog, Close::ClickNo); });
        dialog.ask();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("IES Jorge Manrique·"));
    }

    void closing_data()
    {
        QTest::addColumn<bool>("withEdit");
        QTest::addColumn<Close>("how");
        QTest::addColumn<Messages::Answer>("expected");
        QTest::newRow("plain, Escape") << false << Close::Escape << Messages::Answer::Cancel;
        QTest::newRow("plain, Enter") << false << Close::Enter << Messages::Answer::Yes;
        QTest::newRow("plain, yes") << false << Close::ClickYes << Messages::Answer::Yes;
        QTest::newRow("plain, no") << false << Close::ClickNo << Messages::Answer::Cancel;
        QTest::newRow("plain, window closed") << false << Close::CloseWindow << Messages::Answer::Cancel;
        QTest::newRow("name, Escape") << true << Close::Escape << Messages::Answer::Cancel;
        QTest::newRow("name, Enter") << true << Close::Enter << Messages::Answer::Yes;
        QTest::newRow("name, no") << true << Close::ClickNo << Messages::Answer::Cancel;
    }

    // Whatever a use showed and however it ended, the next use is the plain
    // yes/no form.
    void closing()
    {
        QFETCH(bool, withEdit);
        QFETCH(Close, how);
        QFETCH(Messages::Answer, expected);
        ConfirmDialog dialog(*m_catalogue, m_session);
        dialog.setQuestion(QStringLiteral("Escribe tu nombre"));
        if (withEdit) {
            dialog.setSecondLine(QStringLiteral("(nombre y apellidos)"));
            dialog.showNameEdit(true);
        }
        bool editShown = false;
        QTimer::singleShot(0, &dialog, [&] {
            editShown = dialog.nameEdit()->isVisible();
            Perform(dialog, how);
        });
        QCOMPARE(dialog.ask(), expected);
        QCOMPARE(editShown, withEdit);
        QVERIFY(!dialog.isVisible());
        QVERIFY(dialog.nameEdit()->isHidden());
        QVERIFY(dialog.secondLine()->isHidden());
        QVERIFY(!dialog.noButton()->isHidden());

        bool plainNext = false;
        QTimer::singleShot(0, &dialog, [&] {
            plainNext = !dialog.nameEdit()->isVisible() && !dialog.secondLine()->isVisible() &&
                        dialog.noButton()->isVisible() && dialog.yesButton()->isVisible();
            Perform(dialog, Close::Escape);
        });
        QCOMPARE(dialog.ask(), Messages::Answer::Cancel);
        QVERIFY(plainNext);
    }

    void noButtonComesBack()
    {
        ConfirmDialog dialog(*m_catalogue, m_session);
        dialog.setNoVisible(false);
        bool noShown = true;
        QTimer::singleShot(0, &dialog, [&] {
            noShown = dialog.noButton()->isVisible();
            Perform(dialog, Close::Enter);
        });
        QCOMPARE(dialog.ask(), Messages::Answer::Yes);
        QVERIFY(!noShown);
        QVERIFY(!dialog.noButton()->isHidden());
    }

    void typedNameIsReadAfterClosing()
    {
        ConfirmDialog dialog(*m_catalogue, m_session);
        dialog.showNameEdit(true);
        QTimer::singleShot(0, &dialog, [&] {
            QTest::keyClicks(dialog.nameEdit(), QStringLiteral("Maria Lopez"));
            QTest::keyClick(dialog.nameEdit(), Qt::Key_Return);
        });
        QCOMPARE(dialog.ask(), Messages::Answer::Yes);
        QCOMPARE(dialog.enteredText(), QStringLiteral("Maria Lopez"));
        // Showing the edit again starts it empty.
        dialog.showNameEdit(true);
        QVERIFY(dialog.enteredText().isEmpty());
    }

    // The name field keeps what StudentName can hold, whether typed or
    // answered by a script.
    void nameKeepsFortyFiveCharacters_data()
    {
        QTest::addColumn<bool>("scripted");
        QTest::newRow("typed") << false;
        QTest::newRow("scripted answer") << true;
    }

    void nameKeepsFortyFiveCharacters()
    {
        QFETCH(bool, scripted);
        const QString fortyFive = QStringLiteral("Maria Begona Fernandez-Villaverde de las Pena");
        QCOMPARE(fortyFive.size(), StudentNameLength);
        const QString tooLong = fortyFive + QStringLiteral("s Iniguez");
        ConfirmDialog dialog(*m_catalogue, m_session);
        dialog.showNameEdit(true);
        if (scripted) {
            Messages::setRecorder([](const QString&) {});
            Messages::queueAnswer({Messages::Answer::Yes, tooLong});
        } else {
            QTimer::singleShot(0, &dialog, [&] {
                QTest::keyClicks(dialog.nameEdit(), tooLong);
                QTest::keyClick(dialog.nameEdit(), Qt::Key_Return);
            });
        }
        const Messages::Answer got = dialog.ask();
        Messages::setRecorder({});
        QCOMPARE(got, Messages::Answer::Yes);
        QCOMPARE(dialog.enteredText(), fortyFive);
    }

    void scripted_data()
    {
        QTest::addColumn<bool>("queued");
        QTest::addColumn<Messages::Answer>("answer");
        QTest::addColumn<bool>("withEdit");
        QTest::addColumn<Messages::Answer>("expected");
        QTest::addColumn<QString>("expectedText");
        QTest::newRow("nothing queued") << false << Messages::Answer::Yes << false << Messages::Answer::Cancel
                                        << QString();
        QTest::newRow("yes") << true << Messages::Answer::Yes << false << Messages::Answer::Yes << QString();
        QTest::newRow("no") << true << Messages::Answer::No << false << Messages::Answer::Cancel << QString();
        QTest::newRow("cancel") << true << Messages::Answer::Cancel << false << Messages::Answer::Cancel << QString();
        QTest::newRow("yes with a name") << true << Messages::Answer::Yes << true << Messages::Answer::Yes
                                         << QStringLiteral("Íñigo");
    }

    void scripted()
    {
        QFETCH(bool, queued);
        QFETCH(Messages::Answer, answer);
        QFETCH(bool, withEdit);
        QFETCH(Messages::Answer, expected);
        QFETCH(QString, expectedText);
        QStringList recorded;
        Messages::setRecorder([&](const QString& text) { recorded << text; });
        if (queued) {
            Messages::queueAnswer({answer, QStringLiteral("Íñigo")});
        }
        ConfirmDialog dialog(*m_catalogue, m_session);
        dialog.setQuestion(QStringLiteral("¿Imprimir la lista?"));
        dialog.showNameEdit(withEdit);
        // A window that opened would wait here for ever: fail instead.
        QTimer::singleShot(0, &dialog, [&] {
            if (dialog.isVisible()) {
                dialog.reject();
            }
        });
        const Messages::Answer got = dialog.ask();
        Messages::setRecorder({});
        QCOMPARE(got, expected);
        QCOMPARE(recorded, QStringList{QStringLiteral("¿Imprimir la lista?")});
        QCOMPARE(dialog.enteredText(), expectedText);
        QVERIFY(dialog.nameEdit()->isHidden());
    }

    // The name is asked again while nothing is typed; any answer but Yes
    // gives up; the text comes without surrounding blanks.
    void askTextRepeatsUntilSomethingIsTyped()
    {
        QStringList recorded;
        Messages::setRecorder([&](const QString& text) { recorded << text; });
        ConfirmDialog dialog(*m_catalogue, m_session);
        Messages::queueAnswer({Messages::Answer::Yes, QStringLiteral("   ")});
        Messages::queueAnswer({Messages::Answer::Yes, QString()});
        Messages::queueAnswer({Messages::Answer::Yes, QStringLiteral("  Íñigo Ruiz ")});
        QCOMPARE(dialog.askText(QStringLiteral("¿Nombre?")), std::optional<QString>(QStringLiteral("Íñigo Ruiz")));
        QCOMPARE(recorded.size(), 3);
        Messages::queueAnswer({Messages::Answer::Yes, QString()});
        Messages::queueAnswer({Messages::Answer::Cancel, QStringLiteral("Ana")});
        QCOMPARE(dialog.askText(QStringLiteral("¿Nombre?")), std::nullopt);
        // Nothing queued: the scripted dialog answers Cancel, never waits.
        QCOMPARE(dialog.askText(QStringLiteral("¿Nombre?")), std::nullopt);
        Messages::setRecorder({});
        QVERIFY(dialog.nameEdit()->isHidden());
    }

    void screenshot()
    {
        const QByteArray folder = qgetenv("SENVARA_SCREENSHOTS");
        if (folder.isEmpty()) {
            QSKIP("SENVARA_SCREENSHOTS names no folder");
        }
        ConfirmDialog dialog(*m_catalogue, m_session);
        dialog.setQuestion(QStringLiteral("Escribe tu nombre para que aparezca en las hojas impresas."));
        dialog.setSecondLine(QStringLiteral("(nombre y apellidos)"));
        dialog.showNameEdit(true);
        dialog.nameEdit()->setText(QStringLiteral("Begoña Ibáñez"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(dialog.grab().save(QString::fromLocal8Bit(folder) + "/confirm-dialog.png"));
        dialog.reject();
    }

private:
    std::unique_ptr<Catalogue> m_catalogue;
    Session m_session;
};

QTEST_MAIN(ConfirmDialogTest)
#include "ConfirmDialogTest.moc"
