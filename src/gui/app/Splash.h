#pragma once

#include <QDialog>
#include <QPixmap>

class QLabel;
class QProgressBar;

namespace senvara {

// The welcome window shown while the screens are created: the help character,
// the program's name and a progress bar from 10 to 100.
class Splash : public QDialog {
    Q_OBJECT
public:
    // `character` is "chica.bmp" (null when it could not be read).
    explicit Splash(const QPixmap& character, QWidget* parent = nullptr);
    void setProgress(int value);
    [[nodiscard]] int progress() const;

private:
    QLabel* m_picture;
    QLabel* m_title;
    QProgressBar* m_bar;
};

} // namespace senvara
