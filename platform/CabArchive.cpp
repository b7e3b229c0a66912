// GLib names a struct member "signals", which Qt defines as a macro.
#define QT_NO_KEYWORDS

#include "platform/CabArchive.h"

#include "platform/PowodBledu.h"
#include "platform/ZapisPliku.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <libgcab.h>

#include <memory>

namespace {

// Deleter for unique_ptr that drops one GObject reference.
template <typename T>
struct GObjectDeleter {
    void operator()(T *object) const { g_object_unref(object); }
};
template <typename T>
using GObjectPtr = std::unique_ptr<T, GObjectDeleter<T>>;

struct GBytesDeleter {
    void operator()(GBytes *bytes) const { g_bytes_unref(bytes); }
};
struct GDateTimeDeleter {
    void operator()(GDateTime *moment) const { g_date_time_unref(moment); }
};

// Always returns false, so callers can return its result directly; the reason goes through
// PowodPoPolsku.
bool fail(QString *error, const QString &reason)
{
    if (error)
        *error = PowodPoPolsku(reason);
    return false;
}

// Frees the GError; a null one gives an empty reason.
bool failWith(QString *error, GError *gerror)
{
    const QString reason = gerror ? QString::fromUtf8(gerror->message) : QString();
    g_clear_error(&gerror);
    return fail(error, reason);
}

// One file of the archive, read into memory, with its name and modification time.
GCabFile *cabFileFor(const QString &path, QString *error)
{
    // A pipe or a device in the data file's place would be read for ever.
    if (CzyNieZwyklyPlik(path, error))
        return nullptr;
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly)) {
        fail(error, source.errorString());
        return nullptr;
    }
    // The whole file is held in memory while the archive is built.
    const QByteArray content = source.readAll();
    const QFileInfo info(path);
    const QByteArray name = info.fileName().toUtf8();

    // g_bytes_new copies the data, so the GBytes does not depend on content; the local pointer
    // drops this function's reference on return.
    std::unique_ptr<GBytes, GBytesDeleter> bytes(g_bytes_new(content.constData(), gsize(content.size())));
    GCabFile *file = gcab_file_new_with_bytes(name.constData(), bytes.get());

    const QDateTime modified = info.lastModified();
    const QDate day = modified.date();
    const QTime time = modified.time();
    std::unique_ptr<GDateTime, GDateTimeDeleter> moment(
        g_date_time_new_utc(day.year(), day.month(), day.day(), time.hour(), time.minute(), time.second()));
    gcab_file_set_date_time(file, moment.get());

    guint32 attributes = GCAB_FILE_ATTRIBUTE_ARCH;
    // A UTF-8 byte of 0x80 or more means a non-ASCII name, e.g. one with "ą", which gets the UTF
    // name flag; ASCII names carry only the archive flag.
    for (const char c : name) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            attributes |= GCAB_FILE_ATTRIBUTE_NAME_IS_UTF;
            break;
        }
    }
    gcab_file_set_attributes(file, attributes);
    return file;
}

}

bool CabArchive::write(const QString &archivePath, QString *error) const
{
    GObjectPtr<GCabCabinet> cabinet(gcab_cabinet_new());
    GCabFolder *folder = gcab_folder_new(GCAB_COMPRESSION_MSZIP);
    GError *gerror = nullptr;
    // On failure this function still owns the folder, so it drops the reference itself before
    // returning.
    if (!gcab_cabinet_add_folder(cabinet.get(), folder, &gerror)) {
        g_object_unref(folder);
        return failWith(error, gerror);
    }
    g_object_unref(folder);   // the cabinet holds it now

    // Any file that fails stops the whole write, and nothing is written to archivePath.
    for (const QString &path : m_files) {
        GObjectPtr<GCabFile> file(cabFileFor(path, error));
        if (!file)
            return false;
        if (!gcab_folder_add_file(folder, file.get(), FALSE, nullptr, &gerror))
            return failWith(error, gerror);
    }

    // The whole archive is built in memory and written out only at the end.
    GObjectPtr<GOutputStream> stream(g_memory_output_stream_new_resizable());
    if (!gcab_cabinet_write_simple(cabinet.get(), stream.get(), nullptr, nullptr, nullptr, &gerror))
        return failWith(error, gerror);
    if (!g_output_stream_close(stream.get(), nullptr, &gerror))
        return failWith(error, gerror);

    auto *memory = G_MEMORY_OUTPUT_STREAM(stream.get());
    const char *data = static_cast<const char *>(g_memory_output_stream_get_data(memory));
    const auto size = qint64(g_memory_output_stream_get_data_size(memory));

    // fromRawData copies nothing; the stream's memory lives until the function returns, after
    // ZapiszAtomowo has finished.
    return ZapiszAtomowo(archivePath, QByteArray::fromRawData(data, size), error);
}
