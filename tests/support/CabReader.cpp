/*
 * Opens a cabinet with libgcab, extracts every file into a temporary folder and reads each one
 * back into an Entry with its stored name, its folder's compression type and its bytes. Any
 * failure while opening, loading or extracting goes through one lambda, which reports the GError
 * message (or "unreadable") and returns an empty list. The temporary folder is removed when read
 * returns, so each file's bytes are copied out before then.
 */
#define QT_NO_KEYWORDS

#include "support/CabReader.h"

#include <QTemporaryDir>
#include <QFile>

#include <libgcab.h>

namespace CabReader {

QList<Entry> read(const QString &archivePath, QString *error)
{
    QList<Entry> entries;
    GError *gerror = nullptr;
    // Copies the message into error before clearing gerror, so the reason outlives the GError; a
    // caller passing no error gets only the empty list.
    auto fail = [&]() {
        if (error)
            *error = gerror ? QString::fromUtf8(gerror->message) : QStringLiteral("unreadable");
        g_clear_error(&gerror);
        return QList<Entry>();
    };

    GFile *file = g_file_new_for_path(QFile::encodeName(archivePath).constData());
    GFileInputStream *stream = g_file_read(file, nullptr, &gerror);
    g_object_unref(file);
    if (!stream)
        return fail();
    GCabCabinet *cabinet = gcab_cabinet_new();
    const bool loaded = gcab_cabinet_load(cabinet, G_INPUT_STREAM(stream), nullptr, &gerror);
    g_object_unref(stream);
    if (!loaded) {
        g_object_unref(cabinet);
        return fail();
    }

    QTemporaryDir target;
    GFile *folder = g_file_new_for_path(QFile::encodeName(target.path()).constData());
    const bool extracted = gcab_cabinet_extract_simple(cabinet, folder, nullptr, nullptr, nullptr, &gerror);
    g_object_unref(folder);
    if (!extracted) {
        g_object_unref(cabinet);
        return fail();
    }

    GPtrArray *folders = gcab_cabinet_get_folders(cabinet);
    for (guint i = 0; i < folders->len; ++i) {
        auto *cabFolder = static_cast<GCabFolder *>(g_ptr_array_index(folders, i));
        GSList *files = gcab_folder_get_files(cabFolder);
        for (GSList *item = files; item; item = item->next) {
            auto *cabFile = static_cast<GCabFile *>(item->data);
            Entry entry;
            entry.name = QString::fromUtf8(gcab_file_get_name(cabFile));
            entry.compression = gcab_folder_get_comptype(cabFolder);
            // Each file is found by its extract name inside the temporary folder; if it cannot be
            // opened, its entry keeps empty content instead of failing the whole read.
            QFile extractedFile(target.filePath(QString::fromUtf8(gcab_file_get_extract_name(cabFile))));
            if (extractedFile.open(QIODevice::ReadOnly))
                entry.content = extractedFile.readAll();
            entries << entry;
        }
        g_slist_free(files);
    }
    g_object_unref(cabinet);
    return entries;
}

}
