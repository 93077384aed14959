#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace Quorvel {

struct Contact;

//! A contact's platform and country as shown next to the contact: blank values dropped, platform
//! codes turned into fixed labels ("iOS", "macOS", "Mac App Store", "Android", "Windows", "Web").
class ContactOriginTags {
public:
    //! The tags without platform and country.
    ContactOriginTags() = default;
    //! Trims both texts; a blank one gives no tag, a platform code and a country code become their labels.
    ContactOriginTags(const std::optional<QString> &platform, const std::optional<QString> &country);
    //! The tags of the contact's platform and country.
    explicit ContactOriginTags(const Contact &contact);

    [[nodiscard]] static ContactOriginTags empty() { return {}; }

    //! The display label of a platform code: a fixed label for the known codes (any letter case),
    //! otherwise the trimmed code in capitals.
    [[nodiscard]] static QString platformLabel(QStringView platform);
    //! A country as shown: a two-letter code in capitals ("de" gives "DE"), as ISO 3166 writes it;
    //! a country name stays as written. Trimmed.
    [[nodiscard]] static QString countryLabel(QStringView country);

    [[nodiscard]] const std::optional<QString> &platform() const { return m_platform; }
    [[nodiscard]] const std::optional<QString> &country() const { return m_country; }
    [[nodiscard]] bool isEmpty() const { return !m_platform && !m_country; }
    [[nodiscard]] ContactOriginTags withoutPlatform() const;

    bool operator==(const ContactOriginTags &) const = default;

private:
    std::optional<QString> m_platform;
    std::optional<QString> m_country;
};

} // namespace Quorvel
