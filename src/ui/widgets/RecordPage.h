#pragma once
// The record-editing pattern of the master-data pages, written once:
// "Pulisci", load from the grid under lock 1, "Salva" (mandatory fields,
// checks, question, normalisation, statement, re-query and locate),
// "Elimina" (in-use checks, question, delete, re-query) and "Chiudi".
// A page declares its fields and rules; it overrides a hook only where it
// departs from the pattern. Edits not yet saved are asked about before
// "Pulisci", before another record is loaded over them and before the
// form closes.

#include "HeldId.h"
#include "UnsavedEdits.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QWidget>
#include <optional>

class Dataset;
class DatasetGrid;
class QGridLayout;
class QLabel;
class QPushButton;
class QTabWidget;
class RecordForm;
class WriteTransaction;

// A row a save takes before it checks and writes.
struct RowRef {
    QString table;
    QVariant id;
};

// How a field's text reaches its column.
enum class FieldKind {
    Text,           // the text as typed ('' when empty)
    Number,         // a whole number; empty gives null
    Date,           // dd/mm/yyyy; the empty mask gives null
};

// A statement with its bound values.
struct BoundSql {
    QString sql;
    QVariantList params;
};

class RecordPage : public QWidget, public UnsavedEdits {
    Q_OBJECT
public:
    enum class UsageMode { FirstHit, CollectAll };

    RecordPage(RecordForm *form, const QString &pageName, const QString &shortName, const QString &table,
               Dataset &dataset, QWidget *parent = nullptr);

    // What the menu entry does before the form is shown: the page's lists
    // opened (with their widths) and "Pulisci". By default the page's list
    // text (listText) on its dataset.
    virtual void apri();

    // The pattern's operations (the buttons and the grid call them).
    void pulisci();
    void caricaDaGriglia();
    virtual void salva();
    void elimina();
    void chiudi();
    // The "Pulisci" button: the question about unsaved edits, then
    // "Pulisci" with the focus on the first field.
    void btn_pulClick();

    // The fields differ from what was loaded, or from the new record as
    // "Pulisci" left it.
    bool hasUnsavedEdits() const override;
    bool saveEdits() override;
    // The captions of the fields that must be filled, in the order they
    // are checked, as the notice about a missing one names them.
    QStringList mandatoryCaptions() const;

    bool inserimento() const { return m_inserting; }
    // The loaded record's id as text; empty for a new record.
    QString idCorrente() const { return m_id.text(); }
    const HeldId &recordId() const { return m_id; }
    Dataset &dataset() const { return m_dataset; }
    DatasetGrid *grid() const { return m_grid; }
    const QString &table() const { return m_table; }

    static const QString kInserimento;
    static const QString kModifica;

protected:
    // --- declaring the page ---
    // The layout the page puts its fields in (above the buttons).
    QGridLayout *fields() const { return m_fields; }
    // A field shown from listColumn of the grid's row and saved into
    // tableColumn (either may be empty).
    void bind(QWidget *field, const QString &listColumn, const QString &tableColumn,
              FieldKind kind = FieldKind::Text, bool capitalise = false);
    // An id the page holds for the record, shown by no field.
    void bind(HeldId &id, const QString &listColumn, const QString &tableColumn);
    void setMandatory(const QList<QWidget *> &fields, const QString &message = QString());
    void setLocate(const QString &listColumn, QWidget *field);
    void setWidthsKey(const QString &key) { m_widthsKey = key; }
    // An empty text: the save asks nothing.
    void setConfirmQuestion(const QString &text) { m_confirm = text; }
    void setNothingLoadedMessage(const QString &text) { m_nothingLoaded = text; }
    // A dependent table: rows of it that refer to the record (the statement
    // takes the record's id as its only parameter) forbid the delete.
    void addUsageCheck(const QString &sql, const QString &notice, const QString &tableName = QString());
    void setUsageMode(UsageMode mode) { m_usageMode = mode; }

    // --- hooks ---
    // The text the page's list opens with (empty: the page opens its lists
    // itself in apri()).
    virtual QString listText() const { return QString(); }
    // Extra emptying after the bound fields are emptied (defaults, sheets).
    virtual void afterClear() {}
    // Extra filling after the bound fields are filled from the row.
    virtual void afterLoad() {}
    // Checks after the mandatory fields; false stops (the check showed its notice).
    virtual bool checks() { return true; }
    // Extra normalisation after the capitalised fields.
    virtual void normalise() {}
    // What the page holds for the record besides its bound fields (ticked
    // boxes…), as texts: a change of them is an unsaved edit.
    virtual QStringList ownEditState() const { return {}; }
    // The INSERT or UPDATE; by default built from the bound fields.
    virtual BoundSql saveStatement(bool inserting);
    // The save runs in one transaction: first it takes these rows (a parent
    // whose budget the record draws on, or the record itself when its
    // children must still fit), then checkBeforeWrite sees the rows as they
    // are now, then the statement and writeDependents run; all or nothing.
    virtual QList<RowRef> rowsToTake(bool inserting) const { return {}; }
    // A refusal notice, or empty to go on.
    virtual QString checkBeforeWrite(WriteTransaction &write, bool inserting) { return QString(); }
    // Further writes of the same save (the copies of a code in the timetable).
    virtual void writeDependents(WriteTransaction &write, bool wasEditing) {}
    // After a successful save, before "Pulisci" (positioning the list).
    virtual void afterSave(bool wasEditing) {}
    // Notice of the CollectAll mode, from the collected lines.
    virtual QString usageNotice(const QStringList &lines) const;
    // Re-opens the page's list (with the widths) after a save or delete.
    virtual void requery();

    void showEvent(QShowEvent *event) override;

    // A uniqueness check: the first row whose id differs from the loaded one
    // refuses the save with notice. Returns false when refused.
    bool refuseDuplicate(const QString &sql, const QVariantList &params, const QString &notice);

    // The label that shows "...inserimento" or "...modifica".
    QLabel *modeLabel() const { return lbl_sm; }
    RecordForm *form() const { return m_form; }
    QPushButton *addButton(const QString &name, const QString &caption);
    // Line edit with a name and a maximum length.
    static class QLineEdit *lineEdit(const QString &name, int maxLength, QWidget *parent);
    // An inner page control in the grid's place, the grid on its first
    // sheet (further sheets are the page's).
    QTabWidget *gridSheets(const QString &pagesName, const QString &sheetName, const QString &caption);

private:
    // A field, or an id the page holds.
    struct Binding {
        QWidget *field;
        HeldId *id;
        QString listColumn;
        QString tableColumn;
        FieldKind kind;
        bool capitalise;
    };
    static QString textOf(const Binding &b);
    static void clear(const Binding &b);
    struct UsageCheck {
        QString sql, notice, tableName;
    };
    QVariant valueOf(const Binding &b) const;
    // The bound fields' texts and the page's own state.
    QStringList editState() const;
    // What is shown now is what the record holds.
    void markClean();
    // Before another row of the list is loaded over unsaved edits: false
    // when the user stays (the list goes back to the record being edited).
    bool mayLoadOver();
    // "Dati obbligatori mancanti!" naming the field, the focus on it.
    void refuseMissing(QWidget *field);
    void setInserting(bool inserting);
    // Tab goes down each column of fields, then through the buttons, then
    // into the list.
    void orderTabs();

    RecordForm *m_form;
    QString m_short;
    QString m_table;
    Dataset &m_dataset;
    QList<Binding> m_bindings;
    QList<QWidget *> m_mandatory;
    QString m_mandatoryMessage = QStringLiteral("Dati obbligatori mancanti!");
    QString m_locateColumn;
    QWidget *m_locateField = nullptr;
    QString m_widthsKey;
    QString m_confirm = QStringLiteral("Confermi Operazione?");
    QString m_nothingLoaded;
    QList<UsageCheck> m_usage;
    UsageMode m_usageMode = UsageMode::FirstHit;

    QGridLayout *m_fields;
    // The record loaded (empty for a new one) and whether the save inserts;
    // lbl_id_<short> and lbl_sm_<short> show them.
    HeldId m_id;
    bool m_inserting = true;
    QLabel *lbl_id;
    QLabel *lbl_sm;
    QWidget *m_buttons;
    DatasetGrid *m_grid;
    bool m_tabsOrdered = false;
    QStringList m_cleanState;
    bool m_cleanKnown = false;
};
