#pragma once
// The sheet "Loghi" of the page "Stampe": the two logos of the printed
// timetable, each with its preview, its check, its path (a copy inside the
// logo folder), a choose and an empty button, and "Salva Loghi", which
// remembers the two paths for later runs.

#include <QImage>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QToolButton;
class QPushButton;

class LogoSheet : public QWidget {
    Q_OBJECT
public:
    explicit LogoSheet(QWidget *parent = nullptr);

    // The logo file read when the form is shown: the paths and their
    // pictures. A missing or unreadable file, or picture, is ignored.
    void leggiLoghi();

    // The picture of a logo to print (1 or 2): null when unchecked or its
    // path is empty. A checked logo whose file cannot be loaded gives false
    // and the reason in error.
    bool logoDaStampare(int which, QImage &image, QString &error) const;

    void SpeedButton8Click();  // choose logo 1
    void SpeedButton6Click();  // choose logo 2
    void SpeedButton10Click(); // empty logo 1
    void SpeedButton11Click(); // empty logo 2
    void btn_salva_loghiClick();

private:
    struct Logo {
        QLabel *preview;
        QCheckBox *check;
        QLineEdit *path;
        QToolButton *choose, *empty;
    };
    Logo makeLogo(int which, const QString &chooseName, const QString &emptyName);
    void scegli(Logo &logo);
    static void mostra(Logo &logo, const QString &path);

    Logo m_logo1, m_logo2;
    QPushButton *btn_salva_loghi;
};
