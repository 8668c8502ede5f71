#pragma once

#include <QList>
#include <QVariant>

// Pictures a cell grid shows in place of a back colour: a cell whose back
// colour is a picture's key shows that picture, centred on white.
class KeyColourPictures
{
public:
    void add(const QVariant &picture, quint32 key) { m_pictures.append({picture, key}); }
    void clear() { m_pictures.clear(); }
    // The picture of the key, or none.
    QVariant pictureFor(quint32 key) const;

private:
    struct Keyed
    {
        QVariant picture;
        quint32 key = 0;
    };

    QList<Keyed> m_pictures;
};
