mod rt {
    pub use ::vexil::AsStaticRef;
}

// input:
#[vexil(crate = "rt", serialize_all = "kebab-case")]
enum E {
    MyVariant,
}

// expands to:
#[automatically_derived]
impl rt::AsStaticRef<::core::primitive::str> for E {
    fn as_static(&self) -> &'static ::core::primitive::str {
        match *self {
            E::MyVariant => "my-variant"
        }
    }
}
