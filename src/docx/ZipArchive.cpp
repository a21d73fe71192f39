/*
 * Moves a whole archive between disk and a list of in-memory entries through libzip. readZip opens
 * the file read-only with consistency checks, loads each entry through readEntry and discards the
 * handle. writeZip creates or truncates the file and adds each entry as a buffer or a folder. The
 * data is compressed and written only when zip_close runs.
 */
#include "ZipArchive.h"

#include <QFile>
#include <zip.h>

namespace docx {

namespace {

QString archiveError(zip_t *archive)
{
    return QString::fromUtf8(zip_strerror(archive));
}

// zip_open reports failure only as a numeric code, which is turned into text through a zip_error_t
// that must be finalised.
QString openError(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString text = QString::fromUtf8(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

bool readEntry(zip_t *archive, zip_uint64_t index, ZipEntry &entry, QString &error)
{
    zip_stat_t stat;
    // The size is needed to allocate the whole buffer before reading.
    if (zip_stat_index(archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) {
        error = archiveError(archive);
        return false;
    }
    // ZIP_FL_ENC_GUESS lets libzip guess each name's encoding.
    entry.name = QString::fromUtf8(zip_get_name(archive, index, ZIP_FL_ENC_GUESS));
    entry.data.resize(qsizetype(stat.size));
    // An empty entry needs no read.
    if (stat.size == 0)
        return true;
    zip_file_t *file = zip_fopen_index(archive, index, 0);
    if (!file) {
        error = archiveError(archive);
        return false;
    }
    const zip_int64_t read = zip_fread(file, entry.data.data(), stat.size);
    // A short read counts as a failure, so a damaged entry never gives partial data.
    if (read != zip_int64_t(stat.size))
        error = QString::fromUtf8(zip_file_strerror(file));
    zip_fclose(file);
    return read == zip_int64_t(stat.size);
}

bool addEntry(zip_t *archive, const ZipEntry &entry, QString &error)
{
    const QByteArray name = entry.name.toUtf8();
    if (entry.name.endsWith('/')) {
        if (zip_dir_add(archive, name.constData(), ZIP_FL_ENC_UTF_8) >= 0)
            return true;
        error = archiveError(archive);
        return false;
    }
    // The buffer stays alive in entries until the archive is closed.
    zip_source_t *source = zip_source_buffer(archive, entry.data.constData(), zip_uint64_t(entry.data.size()), 0);
    if (!source) {
        error = archiveError(archive);
        return false;
    }
    const zip_int64_t index = zip_file_add(archive, name.constData(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        // A source that zip_file_add did not take is still owned here and must be freed.
        zip_source_free(source);
        error = archiveError(archive);
        return false;
    }
    // The last argument 0 asks for deflate at its default level.
    zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, 0);
    return true;
}

} // namespace

bool readZip(const QString &path, QList<ZipEntry> &entries, QString &error)
{
    entries.clear();
    int code = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!archive) {
        error = openError(code);
        return false;
    }
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    bool ok = true;
    for (zip_int64_t i = 0; ok && i < count; ++i) {
        ZipEntry entry;
        ok = readEntry(archive, zip_uint64_t(i), entry, error);
        if (ok)
            entries.append(std::move(entry));
    }
    // zip_discard closes without writing, as a read-only archive needs.
    zip_discard(archive);
    if (!ok)
        entries.clear();
    return ok;
}

bool writeZip(const QString &path, const QList<ZipEntry> &entries, QString &error)
{
    int code = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) {
        error = openError(code);
        return false;
    }
    for (const ZipEntry &entry : entries) {
        if (!addEntry(archive, entry, error)) {
            zip_discard(archive);
            return false;
        }
    }
    // The write happens here; on failure the handle stays open and must still be discarded.
    if (zip_close(archive) != 0) {
        error = archiveError(archive);
        zip_discard(archive);
        return false;
    }
    return true;
}

} // namespace docx
