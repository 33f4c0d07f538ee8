// A disabled variant keeps its constant and its place, but no arm;
// its fields do not make the function non-const.

// input:
pub enum Light {
    Red,
    #[vexil(disabled)]
    Amber(u8),
    Green,
}

// expands to:
#[allow(clippy::use_self)]
impl Light {
    #[doc = "Try to create [Self] from the raw representation"]
    pub const fn from_repr(discriminant: ::core::primitive::usize) -> ::core::option::Option<Light> {
        #[allow(non_upper_case_globals)]
        const __vexil_discriminant_0: ::core::primitive::usize = 0;
        #[allow(non_upper_case_globals)]
        const __vexil_discriminant_1: ::core::primitive::usize = __vexil_discriminant_0 + 1;
        #[allow(non_upper_case_globals)]
        const __vexil_discriminant_2: ::core::primitive::usize = __vexil_discriminant_1 + 1;
        match discriminant {
            __vexil_v if __vexil_v == __vexil_discriminant_0 => ::core::option::Option::Some(Light::Red),
            __vexil_v if __vexil_v == __vexil_discriminant_2 => ::core::option::Option::Some(Light::Green),
            _ => ::core::option::Option::None
        }
    }
}
