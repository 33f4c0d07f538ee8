// input:
enum E {}

// expands to:
#[allow(clippy::use_self)]
impl E {
    #[doc = "Try to create [Self] from the raw representation"]
    const fn from_repr(discriminant: ::core::primitive::usize) -> ::core::option::Option<E> {
        match discriminant {
            _ => ::core::option::Option::None
        }
    }
}
