/*
 * Renders CP932 characters with SDL_ttf into on/off masks the size of one or two text cells. The
 * constructor starts the font engine and opens the font, and the destructor closes them in reverse
 * order. Mask does its work on the first request for a code: it turns the code into bytes, the
 * bytes into UTF-8 and the rendered alpha into ink, then keeps the result for later calls.
 */
#include "runtime/glyphs.h"

#include <SDL_ttf.h>

#include <array>
#include <stdexcept>
#include <string>

#include "runtime/encoding.h"
#include "runtime/error.h"
#include "runtime/surface.h"

namespace rt {

namespace {
// Point size at which the font's full-width characters are two cells (20 units) wide.
constexpr int FontSize = 20;
constexpr int InkThreshold = 128;  // alpha from which a rendered pixel counts as ink
}  // namespace

struct Glyphs::Font {
    TTF_Font* font = nullptr;
    int top = 0;  // rows above the font's line box within a cell
};

std::filesystem::path FindFontFile() {
    static constexpr std::array Candidates{
        "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
        "/usr/share/fonts/truetype/ipafont-gothic/ipag.ttf",
        "/usr/share/fonts/opentype/ipafont/ipag.ttf",
        "/usr/share/fonts/ipa-gothic/ipag.ttf",
        "/usr/local/share/fonts/ipag.ttf",
    };
    for (const char* c : Candidates) {
        std::error_code ec;
        if (std::filesystem::exists(c, ec)) return c;
    }
    return {};
}

Glyphs::Glyphs(const std::filesystem::path& fontFile) : font_(std::make_unique<Font>()) {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("font engine: ") + TTF_GetError());
    font_->font = fontFile.empty() ? nullptr : TTF_OpenFont(fontFile.c_str(), FontSize);
    if (!font_->font) {
        // The destructor does not run when a constructor throws, so the engine is shut down here.
        TTF_Quit();
        throw std::runtime_error("cannot open the screen font " + fontFile.string());
    }
    // Centres the line box: a font 18 rows high in a 22-row cell starts at row 2. One 24 rows high
    // gives -1, and Mask drops the rows that fall outside.
    font_->top = (CellHeight - TTF_FontHeight(font_->font)) / 2;
}

Glyphs::~Glyphs() {
    TTF_CloseFont(font_->font);
    TTF_Quit();
}

const GlyphMask& Glyphs::Mask(std::uint16_t cp932Code) {
    // References into an unordered_map survive later insertions, so a returned mask stays valid as
    // long as this object.
    if (auto it = cache_.find(cp932Code); it != cache_.end()) return it->second;

    const bool wide = cp932Code > 0xFF;
    GlyphMask mask;
    mask.width = wide ? 2 * CellWidth : CellWidth;
    mask.height = CellHeight;
    mask.on.assign(static_cast<std::size_t>(mask.width * mask.height), 0);

    std::string bytes;
    if (wide) bytes.push_back(static_cast<char>(cp932Code >> 8));
    bytes.push_back(static_cast<char>(cp932Code & 0xFF));
    std::string utf8;
    if (cp932Code > 0x20 && cp932Code != 0x7F) {
        try {
            utf8 = Cp932ToUtf8(bytes);
        } catch (const RuntimeError&) {
            // A byte pair without a character: shown blank, the grid keeps the bytes.
        }
    }
    if (!utf8.empty()) {
        // Blended text has one colour throughout and carries the coverage in alpha, so alpha alone
        // decides what is ink.
        SDL_Surface* rendered =
            TTF_RenderUTF8_Blended(font_->font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
        if (rendered) {
            SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(rendered);
            if (argb) {
                SDL_LockSurface(argb);
                const auto* base = static_cast<const std::uint8_t*>(argb->pixels);
                for (int y = 0; y < argb->h; ++y) {
                    const int my = y + font_->top;
                    if (my < 0 || my >= mask.height) continue;
                    // The pitch is in bytes and may exceed four times the width, so rows are
                    // stepped on the byte pointer.
                    const auto* row = reinterpret_cast<const std::uint32_t*>(base + y * argb->pitch);
                    for (int x = 0; x < argb->w && x < mask.width; ++x) {
                        if ((row[x] >> 24) >= InkThreshold)
                            mask.on[static_cast<std::size_t>(my * mask.width + x)] = 1;
                    }
                }
                SDL_UnlockSurface(argb);
                SDL_FreeSurface(argb);
            }
        }
    }
    return cache_.emplace(cp932Code, std::move(mask)).first->second;
}

}  // namespace rt
