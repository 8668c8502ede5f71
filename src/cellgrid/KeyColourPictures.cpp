#include "cellgrid/KeyColourPictures.h"

QVariant KeyColourPictures::pictureFor(quint32 key) const
{
    for (const Keyed &keyed : m_pictures)
        if (keyed.key == key)
            return keyed.picture;
    return {};
}
