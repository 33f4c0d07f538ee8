mod my_lib {
    pub mod reexport {
        pub use ::vexil::EnumCount;
    }
}

// input:
#[vexil(crate = "my_lib::reexport")]
enum C {
    A,
}

// expands to:
#[automatically_derived]
impl my_lib::reexport::EnumCount for C {
    const COUNT: ::core::primitive::usize = 1usize;
}
