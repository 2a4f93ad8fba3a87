/*
 * Holds the authored customers as two fixed tables and turns them into the tone data the game
 * uses. Woman and Man fill a Look from the values that vary, and NormalLooks and VipLooks build
 * their lists on the first call and patch the exceptions by index. Normal and Vip pass a list
 * through ToneOf, which adds the ear-covering hair indexes and the skin texture. Textures are
 * cached by look name, so names have to be unique across both tables.
 */
#include "game/content/CustomerLooks.h"

#include "game/content/character/HairStyles.h"

#include <map>

namespace
{
using Shape = CustomerLayout::HeadShape;
using Type = CharacterType;

const engine::Color Porcelain{1.00f, 0.90f, 0.84f};
const engine::Color Fair{0.98f, 0.84f, 0.74f};
const engine::Color Honey{0.89f, 0.70f, 0.53f};
const engine::Color Olive{0.80f, 0.62f, 0.45f};
const engine::Color Caramel{0.68f, 0.48f, 0.33f};
const engine::Color Umber{0.47f, 0.32f, 0.22f};
const engine::Color Ebony{0.33f, 0.22f, 0.16f};

// The digit that ends the name has to agree with the shape argument: 1 is Oval, 2 is Round and 3
// is Long in both tables. Fields not set here, such as glasses, small and the VIP choices, keep
// their defaults until the table code changes them.
CustomerLooks::Look Woman(std::string name, engine::Color skin, int hair, Type type, Shape shape, engine::Color lips,
                          float blush, float arch, unsigned seed)
{
    CustomerLooks::Look look;
    look.name = std::move(name);
    look.gender = CharacterGender::Female;
    look.skin = skin;
    look.hair = hair;
    look.type = type;
    look.headShape = shape;
    look.skinLook.lips = lips;
    look.skinLook.blush = blush;
    look.skinLook.browArch = arch;
    look.skinLook.browWeight = 0.8f;
    look.skinLook.seed = seed;
    return look;
}

// Men vary in brow weight only; lip colour and brow arch are the same for all, and blush is zero.
CustomerLooks::Look Man(std::string name, engine::Color skin, int hair, Type type, Shape shape, float brows, unsigned seed)
{
    CustomerLooks::Look look;
    look.name = std::move(name);
    look.gender = CharacterGender::Male;
    look.skin = skin;
    look.hair = hair;
    look.type = type;
    look.headShape = shape;
    look.skinLook.male = true;
    look.skinLook.lips = engine::Color(0.88f, 0.68f, 0.64f);
    look.skinLook.blush = 0.f;
    look.skinLook.browArch = 0.15f;
    look.skinLook.browWeight = brows;
    look.skinLook.seed = seed;
    return look;
}

const engine::Color Rose{0.88f, 0.46f, 0.5f}, Nude{0.82f, 0.6f, 0.55f}, Berry{0.62f, 0.22f, 0.35f}, Coral{0.95f, 0.5f, 0.42f},
    Plum{0.5f, 0.2f, 0.3f}, Red{0.78f, 0.12f, 0.16f};

// Keeps the order of the looks, so a tone's index is also the index of its look.
std::shared_ptr<const CharactersData> Tones(const std::vector<CustomerLooks::Look>& looks)
{
    auto data = std::make_shared<CharactersData>();
    for (const CustomerLooks::Look& look : looks)
        data->characterTones.push_back(CustomerLooks::ToneOf(look));
    return data;
}
} // namespace

const std::vector<CustomerLooks::Look>& CustomerLooks::NormalLooks()
{
    static const std::vector<Look> looks = [] {
        std::vector<Look> l{
            Woman("Customer00_Woman_1", Fair, 0, Type::Caucasian, Shape::Oval, Rose, 0.3f, 0.6f, 11),
            Woman("Customer01_Woman_2", Honey, 2, Type::Asian, Shape::Round, Coral, 0.35f, 0.3f, 12),
            Woman("Customer02_Woman_3", Umber, 1, Type::African, Shape::Long, Berry, 0.2f, 0.7f, 13),
            Woman("Customer03_Woman_1", Porcelain, 3, Type::Caucasian, Shape::Oval, Nude, 0.4f, 0.5f, 14),
            Woman("Customer04_Woman_2", Olive, 0, Type::Asian, Shape::Round, Red, 0.25f, 0.4f, 15),
            Woman("Customer05_Woman_3", Ebony, 2, Type::African, Shape::Long, Plum, 0.15f, 0.8f, 16),
            Man("Customer06_Man_1", Caramel, 0, Type::African, Shape::Oval, 1.f, 17),
            Man("Customer07_Man_2", Fair, 2, Type::Caucasian, Shape::Round, 0.8f, 18),
            Man("Customer08_Man_3", Umber, 1, Type::African, Shape::Long, 1.1f, 19),
            Man("Customer09_Man_1", Olive, 0, Type::Asian, Shape::Oval, 0.9f, 20),
        };
        // These indexes refer to positions in the list above, so inserting or reordering customers
        // means updating them. Look 3, for example, is Customer03_Woman_1, who gets both glasses
        // and freckles.
        l[3].glasses = l[7].glasses = true;
        l[3].skinLook.freckles = 0.5f;
        l[1].small = l[4].small = true;
        return l;
    }();
    return looks;
}

const std::vector<CustomerLooks::Look>& CustomerLooks::VipLooks()
{
    static const std::vector<Look> looks = [] {
        std::vector<Look> l{
            Woman("VipCustomer00_Woman_2", Porcelain, 2, Type::VIPCharacter1, Shape::Round, Red, 0.3f, 0.7f, 31),
            Woman("VipCustomer01_Woman_1", Caramel, 1, Type::VIPCharacter2, Shape::Oval, Berry, 0.3f, 0.5f, 32),
            Man("VipCustomer02_Man_3", Honey, 2, Type::VIPMaleCharacter1, Shape::Long, 1.f, 33),
            Woman("VipCustomer03_Woman_2", Ebony, 0, Type::VIPCharacter1, Shape::Round, Coral, 0.2f, 0.6f, 34),
            Man("VipCustomer04_Man_1", Fair, 1, Type::VIPMaleCharacter1, Shape::Oval, 0.9f, 35),
            Woman("VipCustomer05_Woman_3", Olive, 3, Type::VIPCharacter2, Shape::Long, Rose, 0.35f, 0.4f, 36),
        };
        // Both arrays run parallel to the list and need one entry per look, as the loop reads them
        // up to the list's size. Look 1 gets hair colour 3 and outfit 2; the men, at 2 and 4, keep
        // outfit 0.
        const int hairColors[] = {4, 3, 1, 0, 2, 5};
        const int outfits[] = {0, 2, 0, 1, 0, 0};
        for (size_t i = 0; i < l.size(); ++i)
        {
            l[i].vipHairColor = hairColors[i];
            l[i].vipOutfit = outfits[i];
        }
        l[4].glasses = true;
        return l;
    }();
    return looks;
}

CharacterTone CustomerLooks::ToneOf(const Look& look)
{
    CharacterTone tone;
    tone.skinColor = look.skin;
    tone.gender = look.gender;
    tone.hairIndex = look.hair;
    // The hair index means a different cut for men and women, so the ear-covering list has to come
    // from the same gender's cuts.
    tone.hairsOverEarsIndexes = HairStyles::CoveringEars(look.gender == CharacterGender::Male ? HairStyles::MenCuts()
                                                                                              : HairStyles::WomenCuts());
    // The textures are drawn once per process and shared by every tone of the look.
    static std::map<std::string, std::shared_ptr<engine::Texture2D>> skins;
    // The lookup inserts an empty pointer for a new name, which the test below takes as the sign
    // to draw the texture. A second look with the same name would get the first one's skin.
    auto& skin = skins[look.name];
    if (!skin)
        skin = FaceTextures::Skin(look.skinLook, look.name + "Skin");
    tone.skinTexture = skin;
    return tone;
}

std::shared_ptr<const CharactersData> CustomerLooks::Normal()
{
    // Each call builds a new CharactersData, but its tones point to the cached textures, so
    // repeated calls draw nothing again.
    return Tones(NormalLooks());
}

std::shared_ptr<const CharactersData> CustomerLooks::Vip()
{
    return Tones(VipLooks());
}
