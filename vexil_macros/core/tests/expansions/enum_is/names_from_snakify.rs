// The name follows snakify, never serialize_all; the doc text uses the
// names as written, whatever the variant's strings.

// input:
#[vexil(serialize_all = "UPPERCASE")]
enum E {
    MyVariant,
    Variant2,
    #[vexil(to_string = "xml")]
    XMLParser,
}

// expands to:
#[allow(single_use_lifetimes)]
impl E {
    #[must_use]
    #[inline]
    #[doc = "Returns [true] if the enum is [E::MyVariant] otherwise [false]"]
    pub const fn is_my_variant(&self) -> ::core::primitive::bool {
        match self {
            &E::MyVariant { .. } => true,
            _ => false
        }
    }
    #[must_use]
    #[inline]
    #[doc = "Returns [true] if the enum is [E::Variant2] otherwise [false]"]
    pub const fn is_variant_2(&self) -> ::core::primitive::bool {
        match self {
            &E::Variant2 { .. } => true,
            _ => false
        }
    }
    #[must_use]
    #[inline]
    #[doc = "Returns [true] if the enum is [E::XMLParser] otherwise [false]"]
    pub const fn is_xml_parser(&self) -> ::core::primitive::bool {
        match self {
            &E::XMLParser { .. } => true,
            _ => false
        }
    }
}
