#pragma once
// The finished pictures of one run of the painter. Each family of pictures
// hands its paintings in here; later families (the spell frames) look at the
// finished figures and the arena to paint over them.

#include "art_kit.h"
#include "core/picture_id.h"

#include <QImage>

#include <map>
#include <string>
#include <vector>

class Studio {
public:
    // Reduces a painting to its 16-colour look and keeps it as picture id.
    // keep: colours that must stay exact (the fills the picture meets).
    void Finish(int id, const QImage& painting, const std::vector<QRgb>& keep = {}, Dither dither = Dither::None);
    // Keeps a picture that is already indexed (painted with a palette of its own).
    void FinishIndexed(int id, const QImage& indexed);

    bool Has(int id) const { return indexed_.count(id) != 0; }
    // The finished picture in full colour, for painting with.
    const QImage& Picture(int id) const;
    // The finished picture as stored.
    const QImage& Indexed(int id) const;
    const std::map<int, QImage>& All() const { return indexed_; }

    // A problem worth a look (a seam, a picture of the wrong size); printed
    // at the end of the run.
    void Warn(const std::string& text) { warnings_.push_back(text); }
    const std::vector<std::string>& Warnings() const { return warnings_; }
    // A detail only of interest while working on a picture (shown with --verbose).
    void Note(const std::string& text) { notes_.push_back(text); }
    const std::vector<std::string>& Notes() const { return notes_; }

private:
    std::map<int, QImage> indexed_;
    std::map<int, QImage> colour_;
    std::vector<std::string> warnings_;
    std::vector<std::string> notes_;
};

// A palette of at most maxColours entries chosen for several paintings at
// once (so that what they share comes out the same in each).
std::vector<QRgb> ChoosePalette(const std::vector<QImage>& paintings, const std::vector<QRgb>& keep,
                                int maxColours = 16);
// Maps a painting to a palette: every pixel takes the nearest entry.
QImage MapToPalette(const QImage& painting, const std::vector<QRgb>& palette);
