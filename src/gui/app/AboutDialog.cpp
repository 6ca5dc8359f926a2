#include "gui/app/AboutDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/data/Files.h"
#include "gui/common/QtText.h"

namespace senvara {

AboutDialog::AboutDialog(const FileSource& files, const QString& programFolder, QWidget* parent) : QDialog(parent)
{
    setObjectName("AboutDialog");
    setWindowTitle("Acerca de Senvara");
    auto* layout = new QVBoxLayout(this);
    auto* text = new QPlainTextEdit;
    text->setObjectName("TextAcerca");
    text->setReadOnly(true);
    QFont mono("Courier New", 10);
    text->setFont(mono);
    const FileContent about = files.read("acerca");
    QString body = about.status == FileContent::Status::Ok ? ToQString(about.bytes).remove('\r')
                                                           : QString("Falta el fichero \"acerca\" de esta edición.");
    text->setPlainText(body);
    text->setMinimumSize(640, 420);
    layout->addWidget(text);
    auto* version = new QLabel(QString("Senvara %1 · carpeta del programa: %2").arg(SENVARA_VERSION, programFolder));
    version->setObjectName("LabelVersion");
    version->setWordWrap(true);
    version->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(version);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    buttons->button(QDialogButtonBox::Close)->setText("Cerrar");
    buttons->button(QDialogButtonBox::Close)->setObjectName("BotCerrar");
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

} // namespace senvara
