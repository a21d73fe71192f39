/*
 * Widget implementations of the dialog service. Every box is parented to the active window, turns
 * "\r" breaks into "\n" and holds a NormalCursor while it waits. Message and question boxes are
 * built by showBox, which adds the Italian buttons, centres the box on the primary screen and
 * returns a code that question maps to "S", "N" or empty. The input, file, folder and colour
 * pickers wrap the Qt static dialogs and return nullopt when the user cancels.
 */
#include "DefaultDialogs.h"

#include "BusyIndicator.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace {

const QString kCaption = QStringLiteral("Quadrivo");

// Messages use "\r" for a line break, as the program writes them.
QString lines(const QString &text)
{
    QString t = text;
    // Pairs are replaced first, so "\r\n" gives one "\n", not two.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace('\r', '\n');
    return t;
}

void centre(QWidget &w)
{
    // adjustSize fixes the box's size before the move, so the centring uses its real rect.
    w.adjustSize();
    if (QScreen *s = QGuiApplication::primaryScreen())
        w.move(s->availableGeometry().center() - w.rect().center());
}

// While a dialog waits for the user the wait cursor is not shown.
struct NormalCursor {
    NormalCursor()
    {
        // An arrow is pushed only over an existing override (the wait cursor), and the destructor
        // pops just that arrow. Without an existing override nothing is pushed, so pushed stays
        // false.
        if (QApplication::overrideCursor())
            QApplication::setOverrideCursor(Qt::ArrowCursor);
        pushed = QApplication::overrideCursor() != nullptr;
    }
    ~NormalCursor()
    {
        if (pushed)
            QApplication::restoreOverrideCursor();
    }
    bool pushed;
};

int showBox(QMessageBox::Icon icon, const QString &text, bool question,
            DefaultAnswer defaultAnswer = DefaultAnswer::Yes)
{
    NormalCursor cursor;
    QMessageBox box(icon, kCaption, lines(text), QMessageBox::NoButton, QApplication::activeWindow());
    QPushButton *yes = nullptr;
    QPushButton *no = nullptr;
    if (question) {
        yes = box.addButton(QStringLiteral("&Sì"), QMessageBox::YesRole);
        no = box.addButton(QStringLiteral("&No"), QMessageBox::NoRole);
        // Esc always answers "No"; a DefaultAnswer::No question also puts Enter on "No".
        box.setDefaultButton(defaultAnswer == DefaultAnswer::No ? no : yes);
        box.setEscapeButton(no);
    } else {
        box.addButton(QStringLiteral("Ok"), QMessageBox::AcceptRole);
    }
    centre(box);
    box.exec();
    // Codes: 6 for Sì and 7 for No, which question maps to "S" and "N"; 0 when neither was
    // clicked; 1 for any notice.
    if (question) {
        if (box.clickedButton() == yes)
            return 6;
        if (box.clickedButton() == no)
            return 7;
        return 0;
    }
    return 1;
}

} // namespace

void DefaultDialogs::notice(const QString &text)
{
    showBox(QMessageBox::Information, text, false);
}

QString DefaultDialogs::question(const QString &text, DefaultAnswer defaultAnswer)
{
    // A question that defaults to "No" gets the warning icon instead of the question icon.
    switch (showBox(defaultAnswer == DefaultAnswer::No ? QMessageBox::Warning : QMessageBox::Question, text, true,
                    defaultAnswer)) {
    case 6:
        return QStringLiteral("S");
    case 7:
        return QStringLiteral("N");
    default:
        return QString();
    }
}

SaveChoice DefaultDialogs::saveChanges(const QString &text)
{
    NormalCursor cursor;
    QMessageBox box(QMessageBox::Question, kCaption, lines(text), QMessageBox::NoButton,
                    QApplication::activeWindow());
    // Alt-letters (and the plain letters, in a message box) answer from the keyboard.
    QPushButton *yes = box.addButton(QStringLiteral("&Sì"), QMessageBox::YesRole);
    QPushButton *no = box.addButton(QStringLiteral("&No"), QMessageBox::NoRole);
    QPushButton *cancel = box.addButton(QStringLiteral("&Annulla"), QMessageBox::RejectRole);
    // Cancel is both default and escape button, so Enter, Esc and closing the box all give
    // SaveChoice::Cancel.
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    centre(box);
    box.exec();
    if (box.clickedButton() == yes)
        return SaveChoice::Save;
    if (box.clickedButton() == no)
        return SaveChoice::Discard;
    return SaveChoice::Cancel;
}

void DefaultDialogs::plainBox(const QString &text)
{
    NormalCursor cursor;
    // Unlike the other boxes, this one's caption is the application name, not kCaption.
    QMessageBox::information(QApplication::activeWindow(), QApplication::applicationName(), lines(text));
}

void DefaultDialogs::error(const QString &text)
{
    NormalCursor cursor;
    QMessageBox::critical(QApplication::activeWindow(), kCaption, lines(text));
}

std::optional<QString> DefaultDialogs::input(const QString &title, const QString &prompt, const QString &initial)
{
    NormalCursor cursor;
    bool ok = false;
    const QString value = QInputDialog::getText(QApplication::activeWindow(), title, lines(prompt),
                                                QLineEdit::Normal, initial, &ok);
    // Cancel gives nullopt, while OK on an empty field gives an empty string.
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<QString> DefaultDialogs::saveFileName(const QString &caption, const QString &folder,
                                                    const QString &proposedName, const QString &filter)
{
    NormalCursor cursor;
    const QString name = QFileDialog::getSaveFileName(QApplication::activeWindow(), caption,
                                                      QDir(folder).filePath(proposedName), filter);
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

std::optional<QString> DefaultDialogs::openFileName(const QString &caption, const QString &folder,
                                                    const QString &filter)
{
    NormalCursor cursor;
    const QString name = QFileDialog::getOpenFileName(QApplication::activeWindow(), caption, folder, filter);
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

bool DefaultDialogs::prompt(const QString &text)
{
    NormalCursor cursor;
    // Only OK answers true; Cancel or closing the box gives false.
    return QMessageBox::question(QApplication::activeWindow(), kCaption, lines(text),
                                 QMessageBox::Ok | QMessageBox::Cancel)
           == QMessageBox::Ok;
}

std::optional<QString> DefaultDialogs::folderName(const QString &caption, const QString &folder)
{
    NormalCursor cursor;
    const QString name = QFileDialog::getExistingDirectory(QApplication::activeWindow(), caption, folder);
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

std::optional<unsigned> DefaultDialogs::colour(unsigned initial)
{
    NormalCursor cursor;
    const QColor c = QColorDialog::getColor(QColor::fromRgb(initial), QApplication::activeWindow());
    if (!c.isValid())
        return std::nullopt;
    // Alpha is masked off to leave 0xRRGGBB; for example, opaque red 0xFFFF0000 gives 0xFF0000.
    return unsigned(c.rgb() & 0xFFFFFF);
}
