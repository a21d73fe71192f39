/*
 * Builds a test database from a template cached per recipe, in either the current or the older
 * schema, and connects data modules to it. The fixture makes its file in a temporary folder before
 * attaching its own module, and helpers run one statement at a time on a module's shared query.
 * shapeOf reads the user tables' columns back from the system tables so that the shapes of two
 * databases can be compared.
 */
#include "DataFixture.h"

#include "DatabaseTemplate.h"
#include "SchemaScript.h"

void createSchemaDatabase(const QString &path, Shape shape)
{
    const fb::ConnectParams params = testParams();
    const QString script = shape == Shape::Current ? SchemaScript::createScript() : SchemaScript::olderScript();
    // The recipe is the user name and the script text, so a change to either makes a new template;
    // each template starts as a copy of the empty database, gets the script, and is detached
    // before it is kept.
    copyOfTemplate(path, shape == Shape::Current ? QStringLiteral("current") : QStringLiteral("older"),
                   params.user.toUtf8() + '\n' + script.toUtf8(), [&](const QString &file) {
                       copyOfEmptyDatabase(file);
                       fb::Connection c;
                       c.attach(file, params);
                       SchemaScript::run(c, script);
                       c.detach();
                   });
}

DataFixture::DataFixture(Shape shape)
{
    dbPath = dir.filePath("Orario.FDB");
    createSchemaDatabase(dbPath, shape);
    module = std::make_unique<Tdm>();
    dm = module.get();
    connectModule(*dm, dbPath);
}

// Releases the module and clears dm, the raw pointer to it, so dm never outlives what it points
// at.
DataFixture::~DataFixture()
{
    module.reset();
    dm = nullptr;
}

std::unique_ptr<Tdm> DataFixture::secondModule()
{
    return anotherWorkstation(dbPath);
}

void connectModule(Tdm &module, const QString &path)
{
    module.databaseName = path;
    module.connectParams = testParams();
    module.connect();
}

std::unique_ptr<Tdm> anotherWorkstation(const QString &path)
{
    auto other = std::make_unique<Tdm>();
    connectModule(*other, path);
    return other;
}

fb::Rows selectRows(Tdm &module, const QString &sql, const QVariantList &params)
{
    module.query.run(sql, params);
    fb::Rows rows = module.query.rows();
    module.query.close();
    return rows;
}

fb::Rows DataFixture::select(const QString &sql, const QVariantList &params)
{
    return selectRows(*module, sql, params);
}

QMap<QString, QStringList> shapeOf(Tdm &module)
{
    // A null system flag counts as a user table.
    module.query.run("select trim(rf.RDB$RELATION_NAME) AS tab, trim(rf.RDB$FIELD_NAME) AS col, "
                     "f.RDB$FIELD_TYPE AS typ, f.RDB$CHARACTER_LENGTH AS len "
                     "from RDB$RELATION_FIELDS rf join RDB$FIELDS f on f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE "
                     "join RDB$RELATIONS r on r.RDB$RELATION_NAME = rf.RDB$RELATION_NAME "
                     "where coalesce(r.RDB$SYSTEM_FLAG, 0) = 0");
    QMap<QString, QStringList> shape;
    const fb::Rows &rows = module.query.rows();
    for (int i = 0; i < rows.rowCount(); ++i)
        shape[rows.value(i, "tab").toString()]
            << QString("%1 %2(%3)").arg(rows.value(i, "col").toString(), rows.value(i, "typ").toString(),
                                        rows.value(i, "len").toString());
    module.query.close();
    // Each table's columns are sorted so comparisons do not depend on the order in which the
    // system tables return them.
    for (auto &cols : shape)
        cols.sort();
    return shape;
}
