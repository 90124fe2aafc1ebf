#include "player/elements/image_element.h"

#include "platform/desktop/failure.h"
#include "platform/pictures/effects/effect_names.h"
#include "platform/pictures/picture_loader.h"

namespace vantrell {

void ImageElement::Present(int number)
{
    const QString file = Table().Numbers[number].File;
    QImage picture;
    const bool loaded = SkipOnFailure([&] { picture = Load(file); });
    if (Context().IsOver())
        return;

    m_image.hide();
    Place(number);
    if (loaded)
        m_image.SetPicture(picture);
    m_image.Reveal(ChooseTransition(Record().Effect), Record().Speed, Context().Stop);
}

void ImageElement::OfferReadAhead(std::unique_ptr<PictureReadAhead> picture)
{
    m_readAhead = std::move(picture);
}

QImage ImageElement::Load(const QString &file)
{
    // If the picture was read ahead for another file, that reading ends meanwhile.
    const std::unique_ptr<PictureReadAhead> ahead = std::move(m_readAhead);
    if (ahead) {
        if (std::optional<QImage> picture = ahead->Take(file))
            return *std::move(picture);
    }
    return LoadPicture(file, Context().Stop);
}

void ImageElement::Reset()
{
    m_image.hide();
    m_image.SetPicture({});
}

} // namespace vantrell
