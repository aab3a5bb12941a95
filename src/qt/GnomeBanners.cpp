/*
 * Reports GNOME's banner setting, inverted, as a quiet switch. The constructor checks for schema
 * and key before opening the settings; if either is missing it returns with settings_ null and
 * never calls back.
 */
#include "GnomeBanners.h"

#include <gio/gio.h>

namespace mewlark::qt {

namespace {

constexpr const char* schemaId = "org.gnome.desktop.notifications";
constexpr const char* key = "show-banners";

} // namespace

GnomeBanners::GnomeBanners(std::function<void(std::optional<bool>)> quiet)
    : quiet_(std::move(quiet)) {
    // GSettings aborts the program for a schema or key it does not know: look first.
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    GSettingsSchema* schema =
        source ? g_settings_schema_source_lookup(source, schemaId, TRUE) : nullptr;
    if (!schema)
        return;
    const bool known = g_settings_schema_has_key(schema, key);
    g_settings_schema_unref(schema);
    if (!known)
        return;
    auto* settings = g_settings_new(schemaId);
    settings_ = settings;
    g_signal_connect(settings, "changed::show-banners", G_CALLBACK(&GnomeBanners::changed), this);
    // Gives the starting value. It comes after connecting because GSettings promises change
    // signals only for keys read while a handler is connected.
    changed(settings, key, this);
}

GnomeBanners::~GnomeBanners() {
    if (settings_)
        g_object_unref(settings_);
}

void GnomeBanners::changed(void* settings, const char*, void* self) {
    // Banners shown means not quiet, hence the negation.
    static_cast<GnomeBanners*>(self)->quiet_(
        !g_settings_get_boolean(static_cast<GSettings*>(settings), key));
}

} // namespace mewlark::qt
