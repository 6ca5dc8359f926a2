#include "gui/app/Settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QStandardPaths>

#include "core/text/Cp1252.h"

namespace senvara {

namespace {

constexpr auto kGroup = "Senvara";

void readInto(const QString& file, InstallSettings& s)
{
    if (file.isEmpty() || !QFileInfo::exists(file)) {
        return;
    }
    QSettings ini(file, QSettings::IniFormat);
    ini.beginGroup(kGroup);
    if (ini.contains("CentreName")) {
        // The name goes into Windows-1252 texts; characters it cannot hold become "?".
        const QString name = ini.value("CentreName").toString().left(60);
        std::string bytes;
        for (const QChar ch : name) {
            const auto one = Utf8ToCp1252(QString(ch).toStdString());
            bytes += one ? *one : std::string("?");
        }
        s.CentreName = bytes;
    }
    if (ini.contains("Language")) {
        bool ok = false;
        const int language = ini.value("Language").toInt(&ok);
        if (ok && language >= 0 && language <= 3) {
            s.Language = language;
        }
    }
    if (ini.contains("EditionLetter")) {
        const QString letter = ini.value("EditionLetter").toString().trimmed();
        if (!letter.isEmpty() && letter[0].unicode() < 128) {
            s.EditionLetter = static_cast<char>(letter[0].unicode());
        }
    }
    if (ini.contains("Animation")) {
        s.Animation = ini.value("Animation").toBool();
    }
}

} // namespace

SettingsStore::SettingsStore(QString programFolder, QString userFile)
    : m_programFolder(std::move(programFolder)), m_userFile(std::move(userFile))
{
    if (m_userFile.isEmpty()) {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        if (!folder.isEmpty()) {
            m_userFile = QDir(folder).filePath("senvara/senvara.ini");
        }
    }
}

QString SettingsStore::programFile() const
{
    return QDir(m_programFolder).filePath("senvara.ini");
}

InstallSettings SettingsStore::load() const
{
    InstallSettings s;
    readInto(programFile(), s);
    readInto(m_userFile, s);
    return s;
}

QString SettingsStore::save(const InstallSettings& s) const
{
    for (const QString& file : {programFile(), m_userFile}) {
        if (file.isEmpty()) {
            continue;
        }
        QDir().mkpath(QFileInfo(file).absolutePath());
        QSettings ini(file, QSettings::IniFormat);
        ini.beginGroup(kGroup);
        ini.setValue("CentreName", QString::fromStdString(Cp1252ToUtf8(s.CentreName)));
        ini.setValue("Language", s.Language);
        ini.setValue("EditionLetter", QString(QChar(s.EditionLetter)));
        ini.setValue("Animation", s.Animation);
        ini.endGroup();
        ini.sync();
        if (ini.status() == QSettings::NoError && QFileInfo(file).isWritable()) {
            return file;
        }
    }
    return {};
}

bool EditSettings(SettingsStore& store)
{
    InstallSettings s = store.load();
    QDialog dialog;
    dialog.setWindowTitle("Senvara");
    auto* form = new QFormLayout(&dialog);
    auto* centre = new QLineEdit(QString::fromStdString(Cp1252ToUtf8(s.CentreName)));
    centre->setObjectName("EditCentreName");
    centre->setMaxLength(60);
    auto* language = new QComboBox;
    language->setObjectName("ComboLanguage");
    language->addItems({"Castellano", "Català / Valencià", "Galego", "Euskara"});
    language->setCurrentIndex(s.Language);
    auto* edition = new QLineEdit(QString(QChar(s.EditionLetter)));
    edition->setObjectName("EditEditionLetter");
    edition->setMaxLength(1);
    auto* animation = new QCheckBox;
    animation->setObjectName("CheckAnimation");
    animation->setChecked(s.Animation);
    form->addRow("Nombre del centro", centre);
    form->addRow("Idioma", language);
    form->addRow("Edición", edition);
    form->addRow("Menú animado", animation);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
    form->addRow(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    s.CentreName = Utf8ToCp1252(centre->text().toStdString()).value_or(s.CentreName);
    s.Language = language->currentIndex();
    if (!edition->text().isEmpty() && edition->text()[0].unicode() < 128) {
        s.EditionLetter = static_cast<char>(edition->text()[0].unicode());
    }
    s.Animation = animation->isChecked();
    const QString written = store.save(s);
    auto* done =
        new QLabel(written.isEmpty() ? "No se pudo guardar la configuración." : "Configuración guardada en " + written);
    done->setWordWrap(true);
    QDialog info;
    auto* layout = new QFormLayout(&info);
    layout->addRow(done);
    auto* ok = new QDialogButtonBox(QDialogButtonBox::Ok);
    layout->addRow(ok);
    QObject::connect(ok, &QDialogButtonBox::accepted, &info, &QDialog::accept);
    info.exec();
    return !written.isEmpty();
}

} // namespace senvara
