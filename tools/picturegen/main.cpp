// zandrel_picturegen: paints every picture of the game, its cursors and its
// icon, and writes them where the build compiles them into the program.
//
//   zandrel_picturegen --out DIR          pixels/<id>.raw, bitmaps/<id>.png, cursors/<n>.png,
//                                         icon/*.png and the lists the build compiles:
//                                         pixels.qrc (the pictures as the window paints them),
//                                         pictures.qrc (cursors and icon), bitmaps.qrc (the
//                                         pictures as 16-colour files, for the tests)
//   zandrel_picturegen --contact-sheet F  all pictures on one sheet, to look at
//   zandrel_picturegen --duel-sheets DIR  each spell's frames on the duel screen
//   --verbose                             also the details of the colour reduction
//
// Problems worth a look (a picture edge that is not the fill it meets, a
// frame that shows the wrong thing at one of its places) are printed as
// warnings; they do not stop the build.

#include "catalogue.h"
#include "cursors.h"
#include "families.h"
#include "figures.h"
#include "scenery.h"
#include "sheets.h"
#include "studio.h"

#include "platform/stored_picture.h"

#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>

#include <cstdio>
#include <exception>

namespace {

// A resource list of files to compile in. The build hands the lists to the
// resource compiler as they are, so no picture number is written in the build.
bool WriteResourceList(const QString& path, const QStringList& files)
{
    QSaveFile list(path);
    if (!list.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream stream(&list);
    stream << "<RCC>\n  <qresource prefix=\"/\">\n";
    for (const QString& file : files)
        stream << "    <file>" << file << "</file>\n";
    stream << "  </qresource>\n</RCC>\n";
    stream.flush();
    return list.commit();
}

// A picture as the window paints it, stored whole.
bool WriteStoredPicture(const QImage& picture, const QString& path)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(StorePicture(picture)) >= 0 && file.commit();
}

bool WriteAll(const Studio& studio, const QString& out)
{
    for (const char* sub : {"pixels", "bitmaps", "cursors", "icon"})
        QDir(out).mkpath(sub);
    // The program paints from the stored pixels; the 16-colour files are
    // what the tests check the colours and edges on.
    QStringList pixels, bitmaps;
    for (const auto& size : PictureCatalogue()) {
        const int id = static_cast<int>(size.Id);
        const QString pixelFile = QString("pixels/%1.raw").arg(id);
        const QString bitmapFile = QString("bitmaps/%1.png").arg(id);
        if (!studio.Indexed(size.Id).save(out + "/" + bitmapFile) ||
            !WriteStoredPicture(studio.Indexed(size.Id), out + "/" + pixelFile))
            return false;
        pixels << pixelFile;
        bitmaps << bitmapFile;
    }
    QStringList compiledIn;
    for (const auto& cursor : PaintCursors()) {
        const QString file = QString("cursors/%1.png").arg(cursor.Number);
        if (!cursor.Picture.save(out + "/" + file))
            return false;
        compiledIn << file;
    }
    if (!PaintIcon(128).save(out + "/icon/zandrel.png"))
        return false;
    compiledIn << "icon/zandrel.png";
    // The sizes a desktop looks for in its icon theme (installed, not compiled in).
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        if (!PaintIcon(size).save(QString("%1/icon/zandrel-%2.png").arg(out).arg(size)))
            return false;
    }
    return WriteResourceList(out + "/pixels.qrc", pixels) && WriteResourceList(out + "/bitmaps.qrc", bitmaps) &&
           WriteResourceList(out + "/pictures.qrc", compiledIn);
}

}  // namespace

int main(int argc, char** argv)
{
    // Text in the pictures needs the font system, hence an application; it
    // never shows a window (the build runs this with the offscreen platform).
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    QString out, contactSheet, duelSheets;
    const bool verbose = args.contains("--verbose");
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == "--out")
            out = args[i + 1];
        else if (args[i] == "--contact-sheet")
            contactSheet = args[i + 1];
        else if (args[i] == "--duel-sheets")
            duelSheets = args[i + 1];
    }
    if (out.isEmpty() && contactSheet.isEmpty() && duelSheets.isEmpty()) {
        std::fprintf(stderr,
                     "usage: zandrel_picturegen [--out DIR] [--contact-sheet FILE] [--duel-sheets DIR] [--verbose]\n");
        return 2;
    }

    Studio studio;
    try {
        // The duel's frames are painted over the finished band, arena and
        // figures, so those come first.
        PaintSkylineBand(studio);
        PaintArena(studio);
        PaintFigures(studio);
        PaintMarks(studio);
        PaintFire(studio);
        PaintWater(studio);
        PaintGround(studio);
        PaintAir(studio);
        PaintCalendarHeading(studio);
        PaintTitle(studio);
        PaintTown(studio);
        PaintShop(studio);
        for (const auto& size : PictureCatalogue()) {
            if (!studio.Has(size.Id)) {
                std::fprintf(stderr, "zandrel_picturegen: picture %d was not painted\n", size.Id);
                return 1;
            }
        }
        CheckSeams(studio);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zandrel_picturegen: %s\n", e.what());
        return 1;
    }
    for (const auto& warning : studio.Warnings())
        std::fprintf(stderr, "zandrel_picturegen: warning: %s\n", warning.c_str());
    if (verbose) {
        for (const auto& note : studio.Notes())
            std::fprintf(stderr, "zandrel_picturegen: %s\n", note.c_str());
    }

    if (!out.isEmpty() && !WriteAll(studio, out)) {
        std::fprintf(stderr, "zandrel_picturegen: cannot write the pictures into %s\n", qPrintable(out));
        return 1;
    }
    if (!contactSheet.isEmpty() && !WriteContactSheet(studio, contactSheet)) {
        std::fprintf(stderr, "zandrel_picturegen: cannot write %s\n", qPrintable(contactSheet));
        return 1;
    }
    if (!duelSheets.isEmpty() && !WriteDuelSheets(studio, duelSheets)) {
        std::fprintf(stderr, "zandrel_picturegen: cannot write into %s\n", qPrintable(duelSheets));
        return 1;
    }
    return 0;
}
